#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DQuellen.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The descriptions built from the workspace: the centre pane's shown load, the shown pallet and the PDF
// picture of a stored load.

using namespace TovaroApp;

namespace {

// A workspace with two types and a stored load of three pieces, the first two overlapping.
std::unique_ptr<Arbeitsstand> mitLadung() {
    auto a = testArbeitsstand();
    TovaroKern::Projekt p = a->projekt();
    p.typen = {kiste("A", 2), kiste("B", 1, 500)};
    p.regeln.zugabe = 20;
    TovaroKern::Ergebnis e;
    e.ladungen.push_back(TovaroKern::Ladung{0,
                                            {{{0, 0}, {0, 0, 0, 1000, 1000, 1000}},
                                             {{0, 1}, {500, 0, 0, 1000, 1000, 1000}},
                                             {{1, 0}, {3000, 0, 0, 500, 500, 500}}},
                                            std::nullopt});
    p.ergebnis = e;
    a->setzeProjekt(p);
    return a;
}

} // namespace

TEST(Laderaum3DQuellen, dasBildDerGezeigtenLadung) {
    auto stand = mitLadung();
    LadeBild quelle;
    QSignalSpy neu(&quelle, &Laderaum3DQuelle::bildGeaendert);
    quelle.setzeStand(stand.get());

    const Laderaum3D& bild = quelle.bild();
    ASSERT_TRUE(bild.ladung.has_value());
    EXPECT_EQ(bild.ladung->platzierungen.size(), 3u);
    EXPECT_EQ(bild.fahrzeug, stand->aktuellesFahrzeug());
    EXPECT_EQ(bild.typen, stand->projekt().typen);
    EXPECT_EQ(bild.zugabe, 20);
    EXPECT_TRUE(bild.mitFahrzeug);
    EXPECT_FALSE(bild.palettenBoden.has_value());
    const auto verstoesse = stand->kistenMitVerstoss();
    EXPECT_EQ(bild.rot, std::set<std::int64_t>(verstoesse.begin(), verstoesse.end()));
    EXPECT_TRUE(bild.rot.count(0) && bild.rot.count(1)); // the overlap
    EXPECT_TRUE(bild.schwerpunkt.has_value());

    // One edit notifies several fields: one new description, built when read.
    kernanwendung().processEvents();
    neu.clear();
    stand->setzeSichtbar(2);
    stand->setzeGewaehlteKiste(2);
    stand->setzeBlickZaehler(3);
    EXPECT_EQ(neu.count(), 0);
    kernanwendung().processEvents();
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(quelle.bild().sichtbar, 2);
    EXPECT_EQ(quelle.bild().auswahl, 2);
    EXPECT_EQ(quelle.bild().blickZaehler, 3);
    // Not every piece shown: no centre of gravity.
    EXPECT_FALSE(quelle.bild().schwerpunkt.has_value());

    // Without a workspace: the empty description.
    quelle.setzeStand(nullptr);
    EXPECT_FALSE(quelle.bild().ladung.has_value());
}

TEST(Laderaum3DQuellen, dasBildDerGezeigtenPalette) {
    auto stand = mitLadung();
    PalettenBild quelle;
    quelle.setzeStand(stand.get());
    EXPECT_FALSE(quelle.bild().ladung.has_value());

    TovaroKern::GepacktePalette palette;
    palette.palette = TovaroKern::Palettenvorlagen::alle().front();
    palette.platzierungen = {{{1, 0}, {0, 0, 0, 500, 500, 500}}, {{7, 0}, {500, 0, 0, 500, 500, 500}}};
    stand->setzeGezeigtePalette(palette);
    quelle.setzeAuswahl(1);
    const Laderaum3D& bild = quelle.bild();
    ASSERT_TRUE(bild.ladung.has_value());
    EXPECT_EQ(bild.ladung->platzierungen, palette.platzierungen);
    EXPECT_EQ(bild.fahrzeug.laenge, palette.palette.flaecheL());
    EXPECT_EQ(bild.fahrzeug.hoehe, palette.palette.ladehoehe());
    EXPECT_EQ(bild.palettenBoden, palette.palette.eigenhoehe);
    EXPECT_EQ(bild.typen, stand->projekt().typen);
    EXPECT_EQ(bild.farbmodus, Farbmodus::typ);
    EXPECT_EQ(bild.auswahl, 1);
    EXPECT_EQ(bild.zugabe, 0);
    EXPECT_FALSE(bild.schwerpunkt.has_value());
    EXPECT_FALSE(bild.mitFahrzeug);
}

TEST(Laderaum3DQuellen, dasBildDesLadeplansNimmtDieTypenDesGespeichertenErgebnisses) {
    auto stand = mitLadung();
    TovaroKern::Projekt p = stand->projekt();
    // A palletized stored result: its pieces index its own type list.
    p.ergebnis->ladeTypen = std::vector<TovaroKern::Pakettyp>{kiste("Palette", 3, 1200)};
    stand->setzeProjekt(p);
    // The views show the naive plan, which has the project's types.
    stand->setzeEinfachErgebnis(ergebnisMit({0}));
    stand->setzeVergleichEinfach(true);
    ASSERT_EQ(stand->ladeTypen(), stand->projekt().typen);

    const auto& ladung = stand->projekt().ergebnis->ladungen[0];
    const Laderaum3D bild = Laderaum3D::fuerLadeplan(*stand, ladung, stand->projekt().fahrzeuge[0]);
    EXPECT_EQ(bild.typen, *stand->projekt().ergebnis->ladeTypen);
    EXPECT_EQ(bild.blick, Blick::schraeg);
    EXPECT_EQ(bild.sichtbar, Laderaum3D::alle);
    EXPECT_TRUE(bild.rot.empty());
    EXPECT_FALSE(bild.auswahl.has_value());
    EXPECT_TRUE(bild.mitFahrzeug);
    // The pieces name type 1, which the stored result's list lacks: no centre of gravity is read from it.
    EXPECT_FALSE(bild.schwerpunkt.has_value());
    ASSERT_TRUE(bild.waehle);
    bild.waehle(1);
}
