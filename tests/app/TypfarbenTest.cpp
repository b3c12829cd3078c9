// The colours of a palletized plan: palletizing reorders the type list the pieces index, yet every loose
// piece shows the colour of the project type it came from (its swatch in the package list) in the 3D view, in
// the PDF's picture and in the placement list, the cartons on a pallet keep theirs in the pallet sheet, and
// the pallets take a colour of their own that no loose piece and no swatch has.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DSzene.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/ErgebnisModelle.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/ProjektModelle.hpp"

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace TovaroApp;
using TovaroKern::Pakettyp;

namespace {

std::string s(const QColor& farbe) {
    return farbe.name().toStdString();
}

// Four types: the second palletized (its cartons fill one full pallet and a rest pallet), the third with a
// colour of its own, the last two loaded as they are after the pallets' types in the plan's list.
std::vector<Pakettyp> projektTypen() {
    auto a = kiste("Fass", 2, 600, 80);
    auto b = kiste("Karton", 50, 400, 10);
    b.palettieren = true;
    b.drehung = TovaroKern::Drehung::hochachse;
    b.hoehe = 250;
    b.breite = 300;
    auto c = kiste("Rolle", 3, 500, 20);
    c.farbe = "#1f7a3c";
    auto d = kiste("Kiste", 4, 700, 30);
    return {a, b, c, d};
}

// The swatch of each type in the package list, by name.
std::map<std::string, QColor> swatches(const Arbeitsstand& stand) {
    std::map<std::string, QColor> farben;
    for (const auto& z : stand.typenModell()->zeilen())
        farben[z.typ.name] = z.anzeigeFarbe;
    return farben;
}

} // namespace

// The colours by type index of a real palletizing: loose types by their project type, pallet types alike.
TEST(Typfarben, nachDemPalettierenDieFarbeDesProjekttyps) {
    const auto typen = projektTypen();
    const auto palettiert = TovaroKern::Palettierung::palettiere(
        typen, TovaroKern::Palettenvorlagen::alle().front(), {}, false, 50, 1);
    TovaroKern::Ergebnis ergebnis;
    ergebnis.ladeTypen = palettiert.ladeTypen;
    ergebnis.paletten = palettiert.paletten;
    // Fass, Rolle, Kiste, then the full pallets and the rest pallet of Karton.
    ASSERT_EQ(palettiert.ladeTypen.size(), 5u);
    ASSERT_EQ(palettiert.ladeTypen[2].name, "Kiste");

    const auto farben = Farbpalette::typfarben(typen, &ergebnis);
    ASSERT_EQ(farben.size(), 5u);
    const auto& tabelle = Farbpalette::typen();
    EXPECT_EQ(s(farben[0]), s(tabelle[0])); // Fass, project index 0
    EXPECT_EQ(s(farben[1]), "#1f7a3c");     // Rolle's own colour
    EXPECT_EQ(s(farben[2]), s(tabelle[3])); // Kiste, project index 3, at plan index 2
    EXPECT_EQ(s(farben[3]), s(farben[4]));  // both kinds of pallet alike
    for (const auto& t : {tabelle[0], tabelle[1], tabelle[2], tabelle[3], QColor("#1f7a3c")})
        EXPECT_NE(s(farben[3]), s(t)); // no loose piece's, no swatch's colour

    // A plan without palletizing: the project's own colours by index.
    const auto ohne = Farbpalette::typfarben(typen, nullptr);
    ASSERT_EQ(ohne.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(s(ohne[i]), s(Farbpalette::stueck(Farbmodus::typ, static_cast<std::int64_t>(i), typen)));
}

// The pallet colour keeps clear of every loose colour, also of custom ones that sit on its first choices.
TEST(Typfarben, palettenfarbeMeidetJedeLoseFarbe) {
    const QColor erste = Farbpalette::palettenfarbe({});
    const QColor zweite = Farbpalette::palettenfarbe({erste});
    EXPECT_NE(s(zweite), s(erste));
    std::vector<QColor> lose{erste, zweite};
    while (lose.size() < 6)
        lose.push_back(Farbpalette::palettenfarbe(lose));
    std::set<std::string> verschieden;
    for (const auto& f : lose)
        verschieden.insert(s(f));
    EXPECT_EQ(verschieden.size(), lose.size());
    // Every candidate taken: still a colour no loose piece has.
    const QColor letzte = Farbpalette::palettenfarbe(lose);
    EXPECT_EQ(verschieden.count(s(letzte)), 0u);
}

// The whole road: plan with palletizing in the workspace, then compare each drawn piece with the swatch of
// its type in the package list.
using TypfarbenImPlan = AppTest;

TEST_F(TypfarbenImPlan, stueckeWieDieListePalettenEigen) {
    auto stand = testArbeitsstand(umgebung(true, 0.3));
    TovaroKern::Projekt p = stand->projekt();
    p.typen = projektTypen();
    stand->setzeProjekt(p);
    stand->optimieren();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stand->laeuft(); }, 60'000));
    const auto& ergebnis = stand->projekt().ergebnis;
    ASSERT_TRUE(ergebnis && ergebnis->ladeTypen && ergebnis->paletten);

    const auto liste = swatches(*stand);
    int lose = 0, paletten = 0;
    for (std::size_t l = 0; l < ergebnis->ladungen.size(); ++l) {
        stand->setzeGewaehlteLadung(static_cast<std::int64_t>(l));
        const auto& ladung = ergebnis->ladungen[l];
        const auto bild = Laderaum3D::ausArbeitsstand(*stand);
        const auto pdf = Laderaum3D::fuerLadeplan(*stand, ladung, stand->aktuellesFahrzeug());
        const auto kisten = Laderaum3DSzene::kisten(bild);
        const auto pdfKisten = Laderaum3DSzene::kisten(pdf);
        const auto& zeilen = stand->platzierungenModell()->zeilen();
        ASSERT_EQ(kisten.size(), ladung.platzierungen.size());
        ASSERT_EQ(zeilen.size(), ladung.platzierungen.size());
        std::set<std::string> loseFarben, palettenFarben;
        for (std::size_t i = 0; i < ladung.platzierungen.size(); ++i) {
            const auto& st = ladung.platzierungen[i].stueck;
            const auto& typ = (*ergebnis->ladeTypen)[static_cast<std::size_t>(st.typ)];
            const std::string farbe = s(kisten[i].farbe);
            EXPECT_EQ(s(pdfKisten[i].farbe), farbe) << typ.name;
            EXPECT_EQ(s(zeilen[i].farbe), farbe) << typ.name;
            if (ergebnis->palette(st)) {
                ++paletten;
                palettenFarben.insert(farbe);
            } else {
                ++lose;
                loseFarben.insert(farbe);
                ASSERT_EQ(liste.count(typ.name), 1u) << typ.name;
                EXPECT_EQ(farbe, s(liste.at(typ.name))) << typ.name;
            }
        }
        for (const auto& f : palettenFarben) {
            EXPECT_EQ(loseFarben.count(f), 0u) << f;
            for (const auto& [name, swatch] : liste)
                EXPECT_NE(f, s(swatch)) << name;
        }
    }
    EXPECT_GT(lose, 0);
    EXPECT_GT(paletten, 0);

    // In the pallet sheet the cartons keep the swatch of their type.
    const auto& palette = ergebnis->paletten->front();
    const auto blatt = Laderaum3D::fuerPalette(palette, stand->projekt().typen);
    for (const auto& k : Laderaum3DSzene::kisten(blatt))
        EXPECT_EQ(s(k.farbe), s(liste.at("Karton")));
}
