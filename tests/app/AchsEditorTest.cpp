// The axle editor's changes: the default axle sets of the two kinds, re-picking a kind, the number rows with
// their two different readers, the spacing, the counts and flags that copy the legal limits again, and the
// legal summary line.

#include "TovaroApp/Ansichten/Gewicht/AchsEingaben.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace TovaroApp;
namespace A = TovaroApp::AchsEingaben;
using TovaroKern::Achsen;
using TovaroKern::Fahrzeug;
using TovaroKern::Rechtsprofil;

namespace {

Fahrzeug wagen(std::int64_t laenge) {
    Fahrzeug f;
    f.id = TovaroKern::UUID::zufaellig();
    f.laenge = laenge;
    f.breite = 2480;
    f.hoehe = 2600;
    f.nutzlast = 10000;
    return f;
}

// A small profile: every value from the wording of the law except the steering-axle share.
Rechtsprofil profil() {
    Rechtsprofil p;
    auto wert = [&](std::string schluessel, double w,
                    Rechtsprofil::Status s = Rechtsprofil::Status::wortlaut) {
        p.werte.push_back({schluessel, schluessel, w, "kg", "Quelle", std::nullopt, std::nullopt, s});
    };
    wert("achse.einzel", 10000);
    wert("achse.einzel_angetrieben", 11500);
    wert("achse.doppel_1_3_bis_1_8", 18000);
    wert("achse.doppel_1_3_bis_1_8_luft", 19000);
    wert("achse.dreifach_1_3_bis_1_4", 24000);
    wert("achse.dreifach_ueber_1_4", 27000);
    wert("gesamt.zwei_achsen", 18000);
    wert("gesamt.drei_achsen", 25000);
    wert("gesamt.drei_achsen_luft", 26000);
    wert("gesamt.mehr_als_4_achsen_sattel_anhaengerzug", 40000);
    wert("gesamt.kombinierter_verkehr", 44000);
    wert("anteil.lenkachse", 0.2, Rechtsprofil::Status::zweitquelle);
    return p;
}

} // namespace

TEST(AchsEingaben, StandardsaetzeNachLaenge) {
    // A motor vehicle: front axle 1000 mm ahead, rear axle at two thirds (truncated), one rear axle.
    for (const auto& [laenge, hinten] : {std::pair{7200, 4800}, {7201, 4800}, {7202, 4801}}) {
        const Achsen a = A::standard(Achsen::Art::motorwagen, laenge);
        EXPECT_EQ(a.vorderachse, -1000);
        EXPECT_EQ(a.hinterachse, hinten) << laenge;
        EXPECT_EQ(a.achsenHinten, 1);
        EXPECT_EQ(a.koenigszapfen, 0);
        EXPECT_EQ(a.radstand, 0);
    }
    // A semitrailer of 13600 mm.
    const Achsen s = A::standard(Achsen::Art::sattelzug, 13600);
    EXPECT_EQ(s.koenigszapfen, 1000);
    EXPECT_EQ(s.aggregat, 11100);
    EXPECT_EQ(s.radstand, 3800);
    EXPECT_EQ(s.sattelvormass, 500);
    EXPECT_EQ(s.achsenAggregat, 3);
    EXPECT_EQ(s.vorderachse, 0);
    EXPECT_EQ(s.hinterachse, 0);

    // With a profile the legal limits of that configuration come along, combined transport off.
    const Rechtsprofil p = profil();
    const Fahrzeug m = A::artSetzen(wagen(7200), A::Art::motorwagen, &p);
    ASSERT_TRUE(m.achsen);
    EXPECT_EQ(m.achsen->grenzeVorne.gesetzlich, 10000);
    EXPECT_EQ(m.achsen->grenzeGesamt.gesetzlich, 18000);
    EXPECT_EQ(A::artSetzen(wagen(13600), A::Art::sattelzug, &p).achsen->grenzeGesamt.gesetzlich, 40000);
    // Without a profile the defaults stay bare.
    EXPECT_EQ(A::artSetzen(wagen(13600), A::Art::sattelzug, nullptr).achsen,
              A::standard(Achsen::Art::sattelzug, 13600));
}

TEST(AchsEingaben, ArtWahlOhneNeustartBeimGleichenEintrag) {
    const Rechtsprofil p = profil();
    Fahrzeug f = A::artSetzen(wagen(7200), A::Art::motorwagen, &p);
    f = *A::feld(f, A::Feld::leerVorne, u"5200");
    f = *A::grenze(f, A::Grenze::vorne, u"7100");
    EXPECT_EQ(A::art(f), A::Art::motorwagen);

    // Picking the kind already chosen (a combo box reports it) keeps the typed data.
    EXPECT_EQ(A::artSetzen(f, A::Art::motorwagen, &p), f);
    // The other kind, and "ohne Achslast" then the kind again, start from the defaults.
    const Fahrzeug s = A::artSetzen(f, A::Art::sattelzug, &p);
    EXPECT_EQ(A::art(s), A::Art::sattelzug);
    EXPECT_EQ(s.achsen->leerVorne, 0);
    const Fahrzeug ohne = A::artSetzen(f, A::Art::keine, &p);
    EXPECT_FALSE(ohne.achsen);
    const Fahrzeug neu = A::artSetzen(ohne, A::Art::motorwagen, &p);
    EXPECT_EQ(neu.achsen->leerVorne, 0);
    EXPECT_EQ(neu.achsen->grenzeVorne.technisch, std::nullopt);
}

TEST(AchsEingaben, PositionenUndLeerlasten) {
    const Fahrzeug f = A::artSetzen(wagen(7200), A::Art::motorwagen, nullptr);
    // Positions: C-locale reading, truncated toward zero, within ±100 m.
    struct {
        const char16_t* text;
        std::optional<std::int64_t> mm;
    } positionen[] = {
        {u"1234,7", 1234},
        {u"1234.9", 1234},
        {u"-0,5", 0},
        {u"1e3", 1000},
        {u" -2500\t", -2500},
        {u"+40", 40},
        {u"1'000", {}},
        {u"12 mm", {}},
        {u"", {}},
        {u"inf", {}},
        {u"nan", {}},
        {u"1,2,3", {}},
        {u"100001", {}},
        {u"-100000,9", -100000},
        {u"1e300", {}},
    };
    for (const auto& [text, mm] : positionen) {
        const auto g = A::feld(f, A::Feld::hinterachse, text);
        ASSERT_EQ(g.has_value(), mm.has_value()) << QString::fromUtf16(text).toStdString();
        if (g) {
            EXPECT_EQ(g->achsen->hinterachse, *mm);
        }
    }

    // Empty loads: kept as read, fractions allowed; a negative one would not open again, so it is refused.
    EXPECT_EQ(A::feld(f, A::Feld::leerVorne, u"1250,5")->achsen->leerVorne, 1250.5);
    EXPECT_EQ(A::feld(f, A::Feld::leerHinten, u"0")->achsen->leerHinten, 0);
    EXPECT_FALSE(A::feld(f, A::Feld::leerHinten, u"-200"));
    EXPECT_FALSE(A::feld(f, A::Feld::leerZapfen, u"2e9"));
    EXPECT_FALSE(A::feld(f, A::Feld::leerAggregat, u"12'000"));

    // A readable entry while the vehicle has no axle data is accepted and changes nothing.
    const Fahrzeug ohne = wagen(7200);
    EXPECT_EQ(A::feld(ohne, A::Feld::vorderachse, u"-900"), ohne);
    EXPECT_EQ(A::grenze(ohne, A::Grenze::vorne, u"7000"), ohne);
}

TEST(AchsEingaben, TechnischeGrenzen) {
    Fahrzeug f = A::artSetzen(wagen(13600), A::Art::sattelzug, nullptr);
    f.achsen->grenzeSattellast.technisch = 12000;
    struct {
        const char16_t* text;
        std::optional<std::optional<double>> technisch; // outer none: refused
    } faelle[] = {
        {u"", std::optional<double>()},
        {u" \t", std::optional<double>()},
        {u"12'000", 12000.0},
        {u"11500,5", 11500.5},
        {u"0", {}},
        {u"-5", {}},
        {u"viel", {}},
        {u"2e9", {}},
    };
    for (const auto& [text, technisch] : faelle) {
        const auto g = A::grenze(f, A::Grenze::sattellast, text);
        ASSERT_EQ(g.has_value(), technisch.has_value()) << QString::fromUtf16(text).toStdString();
        if (g) {
            EXPECT_EQ(g->achsen->grenzeSattellast.technisch, *technisch);
        }
    }
}

TEST(AchsEingaben, AbstandUndAnzahlenHolenDieGesetzlichenGrenzen) {
    const Rechtsprofil p = profil();
    const Fahrzeug m = A::artSetzen(wagen(7200), A::Art::motorwagen, &p);

    // Spacing: whole numbers 301 … 3999; blank cannot make it absent.
    for (const auto& [text, angenommen] : {std::pair{u"300", false},
                                           {u"301", true},
                                           {u"1310", true},
                                           {u"3999", true},
                                           {u"4000", false},
                                           {u"1310,5", false},
                                           {u"", false},
                                           {u" 1500 ", true},
                                           {u"+1500", true}}) {
        const auto g = A::achsabstand(m, text, &p);
        EXPECT_EQ(g.has_value(), angenommen) << QString::fromStdU16String(text).toStdString();
    }

    // Two rear axles: the tandem limit at the default spacing, the three-axle total; air suspension chooses
    // the air-suspension total; a spacing of 1200 mm leaves the 1.3-to-1.8 class (not in this profile).
    Fahrzeug zwei = A::achsenHinten(m, 2, &p);
    EXPECT_EQ(zwei.achsen->grenzeHinten.gesetzlich, 18000);
    EXPECT_EQ(zwei.achsen->grenzeGesamt.gesetzlich, 25000);
    EXPECT_EQ(A::luftfederung(zwei, true, &p).achsen->grenzeGesamt.gesetzlich, 26000);
    EXPECT_EQ(A::achsabstand(zwei, u"1200", &p)->achsen->grenzeHinten.gesetzlich, std::nullopt);
    EXPECT_EQ(A::achsabstand(zwei, u"1200", &p)->achsen->achsabstand, 1200);

    // The semitrailer's axle count and combined transport.
    const Fahrzeug s = A::artSetzen(wagen(13600), A::Art::sattelzug, &p);
    EXPECT_EQ(s.achsen->grenzeAggregat.gesetzlich, 24000); // three axles at 1310 mm
    const Fahrzeug k = A::kombinierterVerkehr(s, true, &p);
    EXPECT_EQ(k.achsen->kombinierterVerkehr, true);
    EXPECT_EQ(k.achsen->grenzeGesamt.gesetzlich, 44000);
    // A later count change copies the profile with the stored flag, so the 44 t stay.
    EXPECT_EQ(A::achsenAggregat(k, 3, &p).achsen->grenzeGesamt.gesetzlich, 44000);
    EXPECT_EQ(A::achsabstand(k, u"1500", &p)->achsen->grenzeAggregat.gesetzlich, 27000);

    // Without a profile the change is made and no limit is touched; without axle data nothing happens.
    EXPECT_EQ(A::achsenHinten(m, 3, nullptr).achsen->grenzeGesamt, m.achsen->grenzeGesamt);
    const Fahrzeug ohne = wagen(7200);
    EXPECT_EQ(A::achsenHinten(ohne, 2, &p), ohne);
    EXPECT_EQ(A::kombinierterVerkehr(ohne, true, &p), ohne);
}

TEST(AchsEingaben, GesetzlicheZeile) {
    Achsen a(Achsen::Art::sattelzug);
    EXPECT_EQ(A::gesetzlichText(a), "Gesetzlich: keine geprüften Werte");
    a.mindestAnteilLenkachse = 0.2;
    EXPECT_EQ(A::gesetzlichText(a), "Gesetzlich (CH): Lenkachse ≥ 20 %");
    // Tonnes and percent are truncated, not rounded; the axle limits in Swiss German.
    a.grenzeGesamt.gesetzlich = 25500;
    a.grenzeVorne.gesetzlich = 10000;
    a.grenzeHinten.gesetzlich = 11500;
    a.mindestAnteilLenkachse = 0.299;
    EXPECT_EQ(A::gesetzlichText(a), "Gesetzlich (CH): gesamt 25 t, vorne 10’000 kg, Antrieb 11’500 kg, "
                                    "Lenkachse ≥ 29 %");
    // The trailer group, the king pin, the drive share and the tolerance are not part of it.
    Achsen b(Achsen::Art::sattelzug);
    b.grenzeAggregat.gesetzlich = 24000;
    b.grenzeSattellast.gesetzlich = 12000;
    b.mindestAnteilAntrieb = 0.25;
    b.toleranzAchslast = 0.02;
    EXPECT_EQ(A::gesetzlichText(b), "Gesetzlich: keine geprüften Werte");
    // A share from a hand-edited document far beyond any range still gives a line.
    b.mindestAnteilLenkachse = 1e300;
    EXPECT_FALSE(A::gesetzlichText(b).isEmpty());
}
