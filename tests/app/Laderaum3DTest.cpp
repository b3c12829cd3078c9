#include "Laderaum3DTestHilfe.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The scene builder without a graphics device: what it draws for a description, when it builds again, the
// camera of each preset and what a click picks.

using namespace Laderaum3DTest;
using TovaroApp::Laderaum3D;
using TovaroApp::Laderaum3DKoordinator;
namespace Kamera = TovaroApp::Laderaum3DKamera;
namespace Szene = TovaroApp::Laderaum3DSzene;

namespace {

void erwarteNah(QVector3D ist, QVector3D soll, float toleranz = 1e-3f) {
    EXPECT_NEAR(ist.x(), soll.x(), toleranz);
    EXPECT_NEAR(ist.y(), soll.y(), toleranz);
    EXPECT_NEAR(ist.z(), soll.z(), toleranz);
}

TovaroKern::Achsen achsen(TovaroKern::Achsen::Art art, std::int64_t vorderachse) {
    TovaroKern::Achsen a(art);
    a.vorderachse = vorderachse;
    return a;
}

} // namespace

TEST(Laderaum3D, nurWasDieSignaturenNennenBautNeu) {
    const Laderaum3D basis = kleineLadung(fahrzeug(7200, 2450, 2500));
    struct Fall {
        const char* was;
        std::function<void(Laderaum3D&)> aendern;
        int raum, ladung; // further builds expected
        bool kamera;      // the camera is placed again
    };
    const Fall faelle[] = {
        {"sichtbar", [](Laderaum3D& b) { b.sichtbar = 3; }, 0, 0, false},
        {"auswahl", [](Laderaum3D& b) { b.auswahl = 2; }, 0, 0, false},
        {"rot",
         [](Laderaum3D& b) {
             b.rot = {1, 4};
         },
         0, 0, false},
        {"schwerpunkt",
         [](Laderaum3D& b) {
             b.schwerpunkt = TovaroKern::Schwerpunkt{1000, 500, 300};
         },
         0, 0, false},
        {"blickZaehler", [](Laderaum3D& b) { b.blickZaehler = 5; }, 0, 0, true},
        {"blick", [](Laderaum3D& b) { b.blick = TovaroApp::Blick::oben; }, 0, 0, true},
        {"platzierung", [](Laderaum3D& b) { b.ladung->platzierungen[0].quader.x += 50; }, 0, 1, false},
        {"farbe", [](Laderaum3D& b) { b.typen[0].farbe = "FF0000"; }, 0, 1, false},
        {"abladestelle", [](Laderaum3D& b) { b.typen[1].abladestelle = 4; }, 0, 1, false},
        {"farbmodus", [](Laderaum3D& b) { b.farbmodus = TovaroApp::Farbmodus::abladestelle; }, 0, 1, false},
        {"zugabe", [](Laderaum3D& b) { b.zugabe = 50; }, 0, 1, false},
        {"laenge", [](Laderaum3D& b) { b.fahrzeug.laenge = 7000; }, 1, 0, true},
        {"hindernis",
         [](Laderaum3D& b) {
             b.fahrzeug.hindernisse.push_back({0, 0, 0, 900, 300, 300});
         },
         1, 0, true},
        {"aufbau", [](Laderaum3D& b) { b.fahrzeug.aufbau = "sattelzug"; }, 1, 0, true},
        {"mitFahrzeug", [](Laderaum3D& b) { b.mitFahrzeug = true; }, 1, 0, true},
        {"palettenBoden", [](Laderaum3D& b) { b.palettenBoden = 144; }, 1, 0, true},
    };
    for (const auto& fall : faelle) {
        Laderaum3DKoordinator k;
        k.aktualisiere(basis);
        EXPECT_EQ(k.raumBauten(), 1);
        EXPECT_EQ(k.ladungBauten(), 1);
        k.zoome(2); // a camera placement undoes the zoom
        Laderaum3D geaendert = basis;
        fall.aendern(geaendert);
        k.aktualisiere(geaendert);
        EXPECT_EQ(k.raumBauten(), 1 + fall.raum) << fall.was;
        EXPECT_EQ(k.ladungBauten(), 1 + fall.ladung) << fall.was;
        Laderaum3DKoordinator frisch;
        frisch.aktualisiere(geaendert);
        EXPECT_EQ(k.kamera().skala == frisch.kamera().skala, fall.kamera) << fall.was;
    }
}

TEST(Laderaum3D, dieRaumsignaturVergleichtWerteNichtText) {
    // Two vehicles whose model keys read the same as text ("motorwagen-x--1-…" from aufbau "x" with the
    // front axle at -1 mm, and from aufbau "x-" with it at 1 mm) but are drawn differently.
    auto a = fahrzeug(7200, 2450, 2500, "x");
    a.achsen = achsen(TovaroKern::Achsen::Art::motorwagen, -1);
    auto b = fahrzeug(7200, 2450, 2500, "x-");
    b.achsen = achsen(TovaroKern::Achsen::Art::motorwagen, 1);
    ASSERT_EQ(TovaroApp::Fahrzeugmodell::signatur(a), TovaroApp::Fahrzeugmodell::signatur(b));
    // Same numbers, but tractor axles are not used for a lorry drawing, so the drawing differs as well.
    auto c = fahrzeug(7200, 2450, 2500, "motorwagen");
    c.achsen = achsen(TovaroKern::Achsen::Art::motorwagen, -1500);
    auto d = c;
    d.achsen->art = TovaroKern::Achsen::Art::sattelzug;
    ASSERT_EQ(TovaroApp::Fahrzeugmodell::signatur(c), TovaroApp::Fahrzeugmodell::signatur(d));

    for (const auto& [erstes, zweites] : {std::pair{a, b}, std::pair{c, d}}) {
        Laderaum3DKoordinator k;
        Laderaum3D bild;
        bild.mitFahrzeug = true;
        bild.fahrzeug = erstes;
        k.aktualisiere(bild);
        const auto vorher = k.modellTeile();
        bild.fahrzeug = zweites;
        k.aktualisiere(bild);
        EXPECT_EQ(k.raumBauten(), 2);
        EXPECT_NE(k.modellTeile(), vorher);
    }
}

TEST(Laderaum3D, ohneLadungLeererRaumUndDieLadesignaturNenntNurDenFarbmodus) {
    Laderaum3D bild;
    bild.fahrzeug = fahrzeug(7200, 2450, 2500);
    bild.typen = {typ(1000, 1000, 1000)};
    bild.zugabe = 30;
    const auto s = Szene::signatur(bild);
    EXPECT_FALSE(s.mitLadung);
    EXPECT_TRUE(s.typen.empty());
    EXPECT_EQ(s.zugabe, 0);

    Laderaum3DKoordinator k;
    k.aktualisiere(bild);
    EXPECT_TRUE(k.kisten().empty());
    // Floor and three walls; no wall at the door end, no roof.
    ASSERT_EQ(k.raumTeile().size(), 4u);
    for (const auto& teil : k.raumTeile())
        EXPECT_LE(teil.mitte.x() + teil.groesse.x() / 2, 7.2f + 1e-4f);
    int waende = 0;
    for (const auto& teil : k.raumTeile())
        waende += teil.deckkraft < 1;
    EXPECT_EQ(waende, 3);
}

TEST(Laderaum3D, gitterlinien) {
    const auto linien = Szene::gitter(fahrzeug(7200, 2450, 2500));
    std::vector<float> quer, laengs;
    for (std::size_t i = 0; i + 1 < linien.size(); i += 2) {
        const QVector3D a = linien[i], b = linien[i + 1];
        EXPECT_FLOAT_EQ(a.y(), 0.002f);
        if (a.x() == b.x()) {
            quer.push_back(a.x());
            EXPECT_FLOAT_EQ(b.z(), 2.45f);
        } else {
            laengs.push_back(a.z());
            EXPECT_FLOAT_EQ(b.x(), 7.2f);
        }
    }
    EXPECT_EQ(quer, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(laengs, (std::vector<float>{0, 0.5f, 1, 1.5f, 2}));

    // The last cross line lies on the door end of a 7 m space.
    const auto sieben = Szene::gitter(fahrzeug(7000, 2450, 2500));
    EXPECT_FLOAT_EQ(sieben[14].x(), 7.0f);
    EXPECT_EQ(sieben.size(), (8u + 5u) * 2);

    // A size no input allows, or a negative one, from a hand-edited document draws a bounded grid.
    EXPECT_EQ(Szene::gitter(fahrzeug(1'000'000'000'000, 1'000'000'000'000, 2500)).size(),
              std::size_t(2 * 2 * Szene::maxGitterlinien));
    EXPECT_TRUE(Szene::gitter(fahrzeug(-5, 2450, 2500)).empty());
}

TEST(Laderaum3D, stueckInWahrerGroesseInSeinemPlatz) {
    // 1200 × 800 placed lengthwise with an allowance of 50: the box holds 1250 × 850.
    auto bild = Laderaum3DTest::bild(
        fahrzeug(7200, 2450, 2500), {platz(0, 0, {1000, 500, 200, 1250, 850, 1000})}, {typ(1200, 800, 1000)});
    bild.zugabe = 50;
    auto kisten = Szene::kisten(bild);
    ASSERT_EQ(kisten.size(), 1u);
    erwarteNah(kisten[0].groesse, {1.2f, 1.0f, 0.8f});
    // Standing on the floor of its box, centred on the box's footprint.
    erwarteNah(kisten[0].mitte, {1.625f, 0.7f, 0.925f});

    bild.zugabe = 0;
    erwarteNah(Szene::kisten(bild)[0].groesse, {1.25f, 1.0f, 0.85f});

    // A type index outside the list: drawn at its box size; a box without a size keeps its place as nothing.
    bild.ladung->platzierungen = {platz(7, 0, {0, 0, 0, 500, 400, 300}), platz(0, 0, {0, 0, 0, 0, 400, 300})};
    kisten = Szene::kisten(bild);
    ASSERT_EQ(kisten.size(), 2u);
    erwarteNah(kisten[0].groesse, {0.5f, 0.3f, 0.4f});
    EXPECT_EQ(kisten[1].groesse, QVector3D());
}

TEST(Laderaum3D, farbenNachTypUndNachAbladestelle) {
    auto bild = Laderaum3DTest::bild(
        fahrzeug(7200, 2450, 2500),
        {platz(0, 0, {0, 0, 0, 500, 500, 500}), platz(1, 0, {500, 0, 0, 500, 500, 500}),
         platz(1, 1, {1000, 0, 0, 500, 500, 500}), platz(9, 0, {1500, 0, 0, 500, 500, 500})},
        {typ(500, 500, 500, 3), typ(500, 500, 500, 8, "#00FF00")});
    const auto& palette = TovaroApp::Farbpalette::typen();
    auto kisten = Szene::kisten(bild);
    EXPECT_EQ(kisten[0].farbe, palette[0]);
    EXPECT_EQ(kisten[1].farbe, QColor(0, 255, 0));
    EXPECT_EQ(kisten[2].farbe, kisten[1].farbe);
    EXPECT_EQ(kisten[3].farbe, QColor::fromRgbF(0.5f, 0.5f, 0.5f));

    bild.farbmodus = TovaroApp::Farbmodus::abladestelle;
    const auto& stellen = TovaroApp::Farbpalette::stellen();
    kisten = Szene::kisten(bild);
    EXPECT_EQ(kisten[0].farbe, stellen[2]);
    EXPECT_EQ(kisten[1].farbe, stellen[(8 - 1) % 6]);
    EXPECT_EQ(kisten[3].farbe, stellen[0]);
}

TEST(Laderaum3D, auswahlLeuchtetVorRotUndNurSichtbareLeuchten) {
    auto bild = kleineLadung(fahrzeug(7200, 2450, 2500));
    bild.auswahl = 2;
    bild.rot = {1, 2, 5, 99, -3};
    Laderaum3DKoordinator k;
    int glanz = 0;
    QObject::connect(&k, &Laderaum3DKoordinator::glanzGeaendert, [&] { ++glanz; });
    k.aktualisiere(bild);
    EXPECT_EQ(k.leuchtendeAuswahl(), 2);
    EXPECT_EQ(k.leuchtendRot(), (std::vector<std::int64_t>{1, 5}));

    // Hidden boxes do not glow; stepping through the loading order builds nothing.
    glanz = 0;
    bild.sichtbar = 2;
    k.aktualisiere(bild);
    EXPECT_EQ(k.ladungBauten(), 1);
    EXPECT_EQ(k.sichtbareKisten(), 2);
    EXPECT_FALSE(k.leuchtendeAuswahl());
    EXPECT_EQ(k.leuchtendRot(), (std::vector<std::int64_t>{1}));
    EXPECT_GE(glanz, 1);

    // A rebuilt load paints the glow again.
    bild.sichtbar = Laderaum3D::alle;
    bild.zugabe = 10;
    k.aktualisiere(bild);
    EXPECT_EQ(k.ladungBauten(), 2);
    EXPECT_EQ(k.leuchtendeAuswahl(), 2);

    bild.auswahl = 42;
    k.aktualisiere(bild);
    EXPECT_FALSE(k.leuchtendeAuswahl());
    EXPECT_EQ(k.leuchtendRot(), (std::vector<std::int64_t>{1, 2, 5}));
}

TEST(Laderaum3D, kameraDerVoreinstellungen) {
    // 7.2 × 2.45 × 2.5 m without a model: centre (3.6, 1.25, 1.225), d = 14.4.
    const auto f = fahrzeug(7200, 2450, 2500);
    const TovaroApp::Fahrzeugmodell::Rahmen rahmen{0, 0, 2.5};
    struct Fall {
        TovaroApp::Blick blick;
        QVector3D position, oben;
    };
    const Fall faelle[] = {
        {TovaroApp::Blick::schraeg, {14.4f, 12.77f, 14.185f}, {0, 1, 0}},
        {TovaroApp::Blick::oben, {3.6f, 16.9f, 1.226f}, {-1, 0, 0}},
        {TovaroApp::Blick::seite, {3.6f, 1.25f, 16.85f}, {0, 1, 0}},
        {TovaroApp::Blick::hinten, {21.6f, 1.25f, 1.225f}, {0, 1, 0}},
    };
    for (const auto& fall : faelle) {
        const auto k = Kamera::setzeKamera(fall.blick, f, rahmen);
        erwarteNah(k.position, fall.position);
        erwarteNah(k.mitte, {3.6f, 1.25f, 1.225f});
        EXPECT_EQ(k.oben, fall.oben);
        // The camera looks down its -Z axis at the centre.
        const QVector3D blick = Kamera::drehung(k).rotatedVector(QVector3D(0, 0, -1));
        erwarteNah(blick, (k.mitte - k.position).normalized());
    }
    // The `oben` picture has the front wall at its top.
    const auto oben = Kamera::setzeKamera(TovaroApp::Blick::oben, f, rahmen);
    EXPECT_LT(Kamera::projiziere(oben, {800, 600}, {0, 0, 1.2f}).y(),
              Kamera::projiziere(oben, {800, 600}, {7.2f, 0, 1.2f}).y());

    // The scale is half the extent along the view's shorter side; a view without width counts as 1 pixel
    // wide.
    auto k = Kamera::setzeKamera(TovaroApp::Blick::schraeg, f, rahmen);
    const double skala = 4.8;
    k.skala = skala;
    EXPECT_NEAR(Kamera::vergroesserung(k, {800, 600}), 300 / skala, 1e-6);
    EXPECT_NEAR(Kamera::vergroesserung(k, {400, 900}), 200 / skala, 1e-6);
    EXPECT_NEAR(Kamera::vergroesserung(k, {600, 600}), 300 / skala, 1e-6);
    EXPECT_NEAR(Kamera::vergroesserung(k, {0, 600}), 0.5 / skala, 1e-9);
}

namespace {

// How the box lies in a view: its outline's bounds as the camera projects them.
QRectF umriss(const Kamera::Kamera& k, QSizeF ansicht, const std::vector<QVector3D>& ecken) {
    QRectF r;
    for (const auto& e : ecken) {
        const QPointF p = Kamera::projiziere(k, ansicht, e);
        r = r.isNull() ? QRectF(p, QSizeF(1e-9, 1e-9)) : r.united(QRectF(p, QSizeF(1e-9, 1e-9)));
    }
    return r;
}

// The outline lies in the free area (the view below a strip of `oben` pixels) and fills its width or its
// height but for the 2 % to spare.
void erwarteEingepasst(QRectF umriss, QSizeF ansicht, double oben, const std::string& was) {
    const QRectF frei(0, oben, ansicht.width(), ansicht.height() - oben);
    constexpr double rand = 0.01;
    EXPECT_GE(umriss.left(), frei.left() - rand) << was;
    EXPECT_LE(umriss.right(), frei.right() + rand) << was;
    EXPECT_GE(umriss.top(), frei.top() - rand) << was;
    EXPECT_LE(umriss.bottom(), frei.bottom() + rand) << was;
    const double fuellt = std::max(umriss.width() / frei.width(), umriss.height() / frei.height());
    EXPECT_NEAR(fuellt, 1 / 1.02, 1e-3) << was;
    // Centred in the free area.
    EXPECT_NEAR(umriss.center().x(), frei.center().x(), 0.5) << was;
    EXPECT_NEAR(umriss.center().y(), frei.center().y(), 0.5) << was;
}

} // namespace

// Every preset fits the box of load space and vehicle model as the camera sees it into the view below the
// toolbar: wholly inside, filling the free width or height with 2 % to spare, centred. "Durch die Tür" thus
// shows the narrow rear of the vehicle as large as the view's height allows, not at a sixth of its width.
TEST(Laderaum3D, jederBlickFuelltDieFreieFlaecheUnterDerLeiste) {
    for (const auto* aufbau : {"lieferwagen", "motorwagen", "sattelzug"}) {
        auto f = fahrzeug(aufbau == std::string("lieferwagen") ? 3200 : 7200, 2450, 2500);
        if (aufbau == std::string("sattelzug"))
            f.laenge = 13600;
        f.aufbau = aufbau;
        const auto modell = TovaroApp::Fahrzeugmodell::knoten(f);
        const auto kasten = Kamera::umfang(f, modell.rahmen, Szene::raum(f), modell.teile);
        // Nothing drawn lies outside the box: the model's frame and its ground shadow are in it.
        EXPECT_LE(kasten.mitte.x() - kasten.halb.x(), modell.rahmen.xMin - 0.3) << aufbau;
        EXPECT_LE(kasten.mitte.z() - kasten.halb.z(), -0.5) << aufbau;
        for (const auto blick : {TovaroApp::Blick::schraeg, TovaroApp::Blick::oben, TovaroApp::Blick::seite,
                                 TovaroApp::Blick::hinten})
            for (const QSizeF ansicht :
                 {QSizeF(1000, 560), QSizeF(520, 560), QSizeF(520, 900), QSizeF(1400, 380)})
                for (const double oben : {0.0, 48.0}) {
                    const auto k = Kamera::eingepasst(Kamera::setzeKamera(blick, f, modell.rahmen), kasten,
                                                      ansicht, oben, false);
                    erwarteEingepasst(umriss(k, ansicht, kasten.ecken()), ansicht, oben,
                                      std::string(aufbau) + " " + TovaroApp::text(blick).toStdString() + " " +
                                          std::to_string(int(ansicht.width())) + "x" +
                                          std::to_string(int(ansicht.height())) + " " + std::to_string(oben));
                }
    }
}

// The scene builder fits again on every size change and when the strip above changes; the swing keeps the
// box inside all through its period.
TEST(Laderaum3D, eingepasstNachJederGroesseUndImSchwenk) {
    Laderaum3D bild = kleineLadung(fahrzeug(7200, 2450, 2500));
    bild.mitFahrzeug = true;
    bild.blick = TovaroApp::Blick::hinten;
    Laderaum3DKoordinator k;
    k.setzeGroesse({1100, 600});
    k.setzeObenFrei(48);
    k.aktualisiere(bild);
    const auto eckenHier = k.kasten().ecken();
    erwarteEingepasst(umriss(k.kamera(), k.groesse(), eckenHier), k.groesse(), 48, "breit");
    // A click through the middle of the free area hits the middle of the load space.
    const QPointF mitte = k.projiziere(QVector3D(3.6f, 1.25f, 1.225f));
    EXPECT_NEAR(mitte.x(), 550, 60);

    k.setzeGroesse({520, 600}); // the window narrowed
    erwarteEingepasst(umriss(k.kamera(), k.groesse(), eckenHier), k.groesse(), 48, "schmal");
    k.setzeObenFrei(90);
    erwarteEingepasst(umriss(k.kamera(), k.groesse(), eckenHier), k.groesse(), 90, "hoehere Leiste");

    bild.blick = TovaroApp::Blick::schraeg;
    bild.schwenken = true;
    k.aktualisiere(bild);
    for (double t = 0; t <= 24; t += 0.5) {
        k.schwenkeZu(t);
        const QRectF r = umriss(k.kamera(), k.groesse(), eckenHier);
        EXPECT_GE(r.left(), -0.01) << t;
        EXPECT_LE(r.right(), 520.01) << t;
        EXPECT_GE(r.top(), 90 - 0.01) << t;
        EXPECT_LE(r.bottom(), 600.01) << t;
    }
}

TEST(Laderaum3D, kameraFolgtGroesseErstNachDerErstenPlatzierung) {
    Laderaum3DKoordinator k;
    k.setzeGroesse({300, 200});
    EXPECT_EQ(k.kamera(), Kamera::Kamera{});

    Laderaum3D bild;
    bild.fahrzeug = fahrzeug(7200, 2450, 2500);
    k.aktualisiere(bild);
    const auto platziert = k.kamera();
    k.drehe(40, 10);
    k.zoome(1.5);
    EXPECT_NE(k.kamera(), platziert);
    // The reset counter puts the camera back on its preset.
    bild.blickZaehler = 1;
    k.aktualisiere(bild);
    EXPECT_EQ(k.kamera(), platziert);
}

TEST(Laderaum3D, fernebeneUmfasstJedenErlaubtenLaderaum) {
    // 100 m in every direction, the most any input allows, with the lorry model around it.
    Laderaum3D bild;
    bild.fahrzeug = fahrzeug(TovaroKern::Grenzen::maxLaenge, TovaroKern::Grenzen::maxLaenge,
                             TovaroKern::Grenzen::maxLaenge);
    bild.mitFahrzeug = true;
    for (const auto blick : TovaroKern::alleFaelle<TovaroApp::Blick>()) {
        bild.blick = blick;
        Laderaum3DKoordinator k;
        k.aktualisiere(bild);
        const auto& r = k.rahmen();
        const auto& kamera = k.kamera();
        const QVector3D richtung = (kamera.mitte - kamera.position).normalized();
        for (const double x : {r.xMin - 0.6, 100.8})
            for (const double y : {r.yMin, r.yMax})
                for (const double z : {-0.6, 100.6}) {
                    const float tiefe = QVector3D::dotProduct(
                        QVector3D(float(x), float(y), float(z)) - kamera.position, richtung);
                    EXPECT_GT(tiefe, k.kameraNah());
                    EXPECT_LT(tiefe, k.kameraFern());
                }
    }
}

TEST(Laderaum3D, klickTrifftDieVordersteSichtbareKiste) {
    // Seen through the door: box 1 stands nearer the door than box 0, in the same line of sight.
    auto bild = Laderaum3DTest::bild(
        fahrzeug(7200, 2450, 2500),
        {platz(0, 0, {0, 1000, 0, 1000, 500, 500}), platz(0, 1, {3000, 1000, 0, 1000, 500, 500})},
        {typ(1000, 500, 500)});
    bild.blick = TovaroApp::Blick::hinten;
    std::vector<std::optional<std::int64_t>> gewaehlt;
    bild.waehle = [&](std::optional<std::int64_t> i) { gewaehlt.push_back(i); };
    Laderaum3DKoordinator k;
    k.setzeGroesse({800, 600});
    k.aktualisiere(bild);

    const QPointF mitte = k.projiziere({3.5f, 0.25f, 1.25f});
    EXPECT_EQ(k.klick(mitte.x(), mitte.y()), 1);
    // Hidden by the loading order, the front box lets the click through to the one behind it.
    bild.sichtbar = 1;
    k.aktualisiere(bild);
    EXPECT_EQ(k.klick(mitte.x(), mitte.y()), 0);
    // The floor beside the boxes is no piece.
    const QPointF boden = k.projiziere({3.5f, 0.0f, 0.3f});
    EXPECT_EQ(k.klick(boden.x(), boden.y()), -1);
    EXPECT_EQ(gewaehlt, (std::vector<std::optional<std::int64_t>>{1, 0, std::nullopt}));

    // After orbiting and panning the click still finds the box under the pointer.
    bild.sichtbar = Laderaum3D::alle;
    k.aktualisiere(bild);
    k.drehe(120, 60);
    k.verschiebe(30, -20);
    const QPointF gedreht = k.projiziere({3.5f, 0.25f, 1.25f});
    EXPECT_EQ(k.klick(gedreht.x(), gedreht.y()), 1);
}

TEST(Laderaum3D, schwerpunktmarkeUndSchwenk) {
    Laderaum3D bild = kleineLadung(fahrzeug(7200, 2450, 2500));
    bild.schwerpunkt = TovaroKern::Schwerpunkt{3000, 1200, 0};
    Laderaum3DKoordinator k;
    k.aktualisiere(bild);
    EXPECT_TRUE(k.markeSichtbar());
    erwarteNah(k.markePosition(), {3.0f, 0, 1.2f});
    EXPECT_FLOAT_EQ(k.markeHoehe(), 0);
    EXPECT_FLOAT_EQ(k.markeLot(), 0.001f);

    // The swing turns the camera about the vertical through the centre, at its height, upright.
    const auto start = k.kamera();
    bild.schwenken = true;
    k.aktualisiere(bild);
    EXPECT_TRUE(k.schwenkt());
    k.schwenkeZu(6); // a quarter period: the full 0.35 rad
    const auto k6 = k.kamera();
    EXPECT_FLOAT_EQ(k6.position.y(), start.position.y());
    const QVector2D vorher(start.position.x() - start.mitte.x(), start.position.z() - start.mitte.z());
    const QVector2D nachher(k6.position.x() - k6.mitte.x(), k6.position.z() - k6.mitte.z());
    EXPECT_NEAR(nachher.length(), vorher.length(), 1e-3);
    EXPECT_NEAR(std::acos(QVector2D::dotProduct(vorher, nachher) / (vorher.length() * nachher.length())),
                0.35, 1e-3);
    k.schwenkeZu(24);
    erwarteNah(k.kamera().position, start.position);

    // Stopped, the camera stays where the swing left it.
    k.schwenkeZu(6);
    bild.schwenken = false;
    k.aktualisiere(bild);
    EXPECT_FALSE(k.schwenkt());
    EXPECT_EQ(k.kamera(), k6);
}
