#include "Laderaum3DTestHilfe.hpp"

#include "TovaroApp/Ansichten/Fahrzeugmodell/Fahrzeugmodell.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <gtest/gtest.h>

#include <algorithm>

// The drawing kind, key and frame of the vehicle and pallet models, and where their axles stand.

using namespace Laderaum3DTest;
namespace Modell = TovaroApp::Fahrzeugmodell;
using Modell::Art;

namespace {

TovaroKern::Achsen achsen(TovaroKern::Achsen::Art art) {
    TovaroKern::Achsen a(art);
    a.vorderachse = -1500;
    a.hinterachse = 4000;
    a.achsenHinten = 1;
    a.koenigszapfen = 1200;
    a.aggregat = 10000;
    a.achsenAggregat = 3;
    a.radstand = 3600;
    a.sattelvormass = 600;
    return a;
}

// The x of every axle: each has two tyres (the darkest cylinders), so every second tyre.
std::vector<float> achsPositionen(const std::vector<TovaroApp::Szenenteil>& teile) {
    std::vector<float> x;
    for (const auto& t : teile)
        if (t.form == TovaroApp::Szenenteil::Form::zylinder &&
            t.farbe == QColor::fromRgbF(0.08f, 0.08f, 0.08f))
            x.push_back(t.mitte.x());
    std::vector<float> achsen;
    for (std::size_t i = 0; i < x.size(); i += 2)
        achsen.push_back(x[i]);
    return achsen;
}

} // namespace

TEST(Fahrzeugmodell, zeichnungsartUndSchluessel) {
    struct Fall {
        TovaroKern::Fahrzeug f;
        Art art;
    };
    auto sattelAchsen = fahrzeug(13600, 2480, 2700);
    sattelAchsen.achsen = TovaroKern::Achsen(TovaroKern::Achsen::Art::sattelzug);
    auto motorwagenMitSattel = fahrzeug(7200, 2450, 2500, "motorwagen");
    motorwagenMitSattel.achsen = TovaroKern::Achsen(TovaroKern::Achsen::Art::sattelzug);
    const Fall faelle[] = {
        {fahrzeug(13600, 2480, 2700, "sattelzug"), Art::sattelzug},
        {fahrzeug(9000, 2480, 2700, "lieferwagen"), Art::lieferwagen},
        {fahrzeug(3000, 1500, 1500, "anhaengerzug"), Art::motorwagen},
        {fahrzeug(3000, 1500, 1500, "wechselbehaelter"), Art::motorwagen},
        {motorwagenMitSattel, Art::motorwagen},
        {sattelAchsen, Art::sattelzug},
        {fahrzeug(4800, 2000, 2300), Art::lieferwagen},
        {fahrzeug(4801, 2000, 2300), Art::motorwagen},
        {fahrzeug(4800, 2000, 2301), Art::motorwagen},
        {fahrzeug(4000, 2000, 2000, "kipper"), Art::lieferwagen},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Modell::art(fall.f), fall.art) << fall.f.aufbau.value_or("-");

    auto van = fahrzeug(4800, 2000, 2300);
    EXPECT_EQ(Modell::signatur(van), "lieferwagen--0-0-1-0-0-3-0-0");
    van.aufbau = "lieferwagen";
    EXPECT_EQ(Modell::signatur(van), "lieferwagen-lieferwagen-0-0-1-0-0-3-0-0");
    EXPECT_EQ(Modell::signatur(fahrzeug(7200, 2450, 2500)), "motorwagen--0-0-1-0-0-3-0-0");
    auto mitAchsen = fahrzeug(7200, 2450, 2500);
    mitAchsen.achsen = achsen(TovaroKern::Achsen::Art::motorwagen);
    EXPECT_EQ(Modell::signatur(mitAchsen), "motorwagen---1500-4000-1-1200-10000-3-3600-600");
}

TEST(Fahrzeugmodell, rahmenJeZeichnungsart) {
    struct Fall {
        TovaroKern::Fahrzeug f;
        Modell::Rahmen rahmen;
    };
    const Fall faelle[] = {
        {fahrzeug(4200, 1750, 1900), {-2.45, -0.55, 1.95}},
        {fahrzeug(7200, 2450, 2500), {-2.65, -1.15, 2.5}},
        {fahrzeug(7200, 2450, 1800), {-2.65, -1.15, 2.0}},
        // Default tractor: front axle at -2.3, so the cab starts at -3.6.
        {fahrzeug(13600, 2480, 2700, "sattelzug"), {-3.7, -1.15, 2.7}},
        {fahrzeug(13600, 2480, 2000, "sattelzug"), {-3.7, -1.15, 2.6}},
    };
    for (const auto& fall : faelle) {
        const auto r = Modell::knoten(fall.f).rahmen;
        EXPECT_NEAR(r.xMin, fall.rahmen.xMin, 1e-9);
        EXPECT_NEAR(r.yMin, fall.rahmen.yMin, 1e-9);
        EXPECT_NEAR(r.yMax, fall.rahmen.yMax, 1e-9);
    }

    // The scene builder's frame: pallet under the load area, or the bare load space.
    TovaroApp::Laderaum3D bild;
    bild.fahrzeug = fahrzeug(1200, 800, 1656);
    bild.palettenBoden = 144;
    bild.mitFahrzeug = true;
    TovaroApp::Laderaum3DKoordinator k;
    k.aktualisiere(bild);
    EXPECT_EQ(k.rahmen(), (Modell::Rahmen{0, -0.144, 1.656}));
    EXPECT_EQ(k.modellTeile().size(), 5u + 9u + 3u);
    bild.palettenBoden.reset();
    bild.mitFahrzeug = false;
    k.aktualisiere(bild);
    EXPECT_EQ(k.rahmen(), (Modell::Rahmen{0, 0, 1.656}));
    EXPECT_TRUE(k.modellTeile().empty());
}

TEST(Fahrzeugmodell, achsen) {
    // A lorry drawn with its own axles: three twin axles 1.35 m apart around the rear axle position.
    auto lkw = fahrzeug(7200, 2450, 2500);
    lkw.achsen = achsen(TovaroKern::Achsen::Art::motorwagen);
    lkw.achsen->achsenHinten = 3;
    EXPECT_EQ(achsPositionen(Modell::knoten(lkw).teile), (std::vector<float>{-1.5f, 2.65f, 4.0f, 5.35f}));
    lkw.achsen->achsenHinten = 0;
    EXPECT_EQ(achsPositionen(Modell::knoten(lkw).teile), (std::vector<float>{-1.5f, 4.0f}));
    // A count from a hand-edited document is capped.
    lkw.achsen->achsenHinten = 1'000'000'000;
    EXPECT_EQ(achsPositionen(Modell::knoten(lkw).teile).size(), std::size_t(1 + Modell::maxAchsen));

    // Tractor axles on a lorry drawing are ignored: the lorry's defaults.
    lkw.aufbau = "motorwagen";
    lkw.achsen->art = TovaroKern::Achsen::Art::sattelzug;
    const auto standard = achsPositionen(Modell::knoten(lkw).teile);
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_FLOAT_EQ(standard[0], -1.3f);
    EXPECT_FLOAT_EQ(standard[1], 0.62f * 7.2f);

    // A van always shows two single axles.
    auto van = fahrzeug(4200, 1750, 1900);
    van.achsen = achsen(TovaroKern::Achsen::Art::motorwagen);
    van.achsen->achsenHinten = 5;
    EXPECT_EQ(achsPositionen(Modell::knoten(van).teile).size(), 2u);

    // A tractor's wheelbase is at least 2.5 m.
    auto sattel = fahrzeug(13600, 2480, 2700, "sattelzug");
    sattel.achsen = achsen(TovaroKern::Achsen::Art::sattelzug);
    sattel.achsen->radstand = 2000;
    const auto x = achsPositionen(Modell::knoten(sattel).teile);
    ASSERT_EQ(x.size(), 5u);
    EXPECT_FLOAT_EQ(x[1] - x[0], 2.5f);
    EXPECT_FLOAT_EQ(x[1], 1.8f);
    EXPECT_FLOAT_EQ(x[3], 10.0f);
}

TEST(Fahrzeugmodell, keinTeilOhneGroesse) {
    // A pallet too low for its blocks, and load spaces without size: every part drawn has a size.
    const auto flach = Modell::palette(1200, 800, 44);
    EXPECT_EQ(flach.size(), 5u + 3u);
    for (const auto& f :
         {fahrzeug(0, 0, 0), fahrzeug(-100, 2450, 2500), fahrzeug(200, 300, 100, "sattelzug")})
        for (const auto& t : Modell::knoten(f).teile) {
            EXPECT_GT(t.groesse.x(), 0);
            EXPECT_GT(t.groesse.y(), 0);
            EXPECT_GT(t.groesse.z(), 0);
        }
}
