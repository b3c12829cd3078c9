#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteTexte.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/WasFehltTexte.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/ErgebnisModelle.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <gtest/gtest.h>

using namespace TovaroApp;
using namespace TovaroApp::Seitenleiste;
using TovaroKern::Kennzahlen;
using TovaroKern::Ladung;
using TovaroKern::Lockerung;
using TovaroKern::Verstoss;
using Stil = Kennzahlzeile::Stil;

namespace {

Anzeige anzeigeMit(std::int64_t iterationen, double dauer) {
    Anzeige a;
    a.iterationen = iterationen;
    a.dauer = dauer;
    return a;
}

std::vector<TovaroKern::Pakettyp> typenBis(int n) {
    std::vector<TovaroKern::Pakettyp> typen;
    for (int i = 0; i < n; ++i)
        typen.push_back(kiste("T" + std::to_string(i), 1));
    return typen;
}

} // namespace

// The rows of the key figures: shares rounded as printf rounds, the sideways offset with its sign (also +0 on
// the middle line), no centre row for a weightless load, and the search line only after a finished run that
// counted variants.
TEST(SeitenleisteTexte, kennzahlZeilen) {
    Kennzahlen kz;
    kz.stueckzahl = 12;
    kz.volumenAnteil = 0.6449;
    kz.gewicht = 1234.5;
    kz.gewichtAnteil = 0.125; // 12.5 % rounds to even
    kz.belegteLaenge = 4805;
    kz.schwerpunkt = TovaroKern::Schwerpunkt{2345, 1237, 400};
    const Anzeige fertig = anzeigeMit(48211, 2.04);

    const auto zeilen = kennzahlZeilen(kz, 2450, &fertig, false);
    const std::vector<Kennzahlzeile> erwartet{
        {"Stück", "12", "", Stil::ziffern},
        {"Volumen", "64 %", "kennzahl-volumen", Stil::normal},
        {"Gewicht", "1’234.5 kg (12 %)", "kennzahl-gewicht", Stil::normal},
        {"Lademeter", "4.80 m", "", Stil::normal},
        {"Schwerpunkt", "2.35 m ab Stirnwand, +12 mm seitlich", "", Stil::klein},
        {"", "Suche: 48211 Varianten in 2.0 s", "", Stil::suche},
    };
    EXPECT_EQ(zeilen, erwartet);

    struct Fall {
        std::optional<double> y; // centre sideways; none: weightless load
        const Anzeige* anzeige;
        bool laeuft;
        std::size_t zeilen;
        const char* letzte;
    };
    const Anzeige neuGebaut = anzeigeMit(0, 0);
    const Fall faelle[] = {
        {1225, &fertig, false, 6, "Suche: 48211 Varianten in 2.0 s"},
        {1225, nullptr, false, 5, "1.23 m ab Stirnwand, +0 mm seitlich"},
        {1185, &neuGebaut, false, 5, "1.23 m ab Stirnwand, -40 mm seitlich"},
        {1224.6, &fertig, true, 5, "1.23 m ab Stirnwand, -0 mm seitlich"},
        {std::nullopt, &fertig, true, 4, "4.80 m"},
    };
    for (const auto& f : faelle) {
        kz.schwerpunkt = f.y ? std::optional(TovaroKern::Schwerpunkt{1234, *f.y, 0}) : std::nullopt;
        const auto z = kennzahlZeilen(kz, 2450, f.anzeige, f.laeuft);
        ASSERT_EQ(z.size(), f.zeilen) << f.letzte;
        EXPECT_EQ(z.back().text, f.letzte);
    }
}

// A search of one variant counts it in the singular, in German as in English; large counts keep their plain
// digits.
using SeitenleisteMehrzahl = AppTest;

TEST_F(SeitenleisteMehrzahl, sucheMitEinerVarianteUndVielen) {
    struct Fall {
        const char* sprache;
        std::int64_t iterationen;
        const char* text;
    };
    const Fall faelle[] = {
        {"", 1, "Suche: 1 Variante in 0.4 s"},          {"", 2, "Suche: 2 Varianten in 0.4 s"},
        {"", 48211, "Suche: 48211 Varianten in 0.4 s"}, {"en", 1, "Search: 1 variant in 0.4 s"},
        {"en", 2, "Search: 2 variants in 0.4 s"},       {"en", 48211, "Search: 48211 variants in 0.4 s"},
    };
    for (const auto& f : faelle) {
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        const Anzeige anzeige = anzeigeMit(f.iterationen, 0.42);
        EXPECT_EQ(kennzahlZeilen(Kennzahlen{}, 2450, &anzeige, false).back().text, f.text);
    }
}

// The selected piece: its texts in the chosen unit, and nothing for a selection outside the load or a piece
// whose type index lies outside the list (a hand-edited document).
TEST(SeitenleisteTexte, auswahl) {
    auto typen = typenBis(2);
    typen[1].name = "Palette";
    typen[1].gewicht = 412.5;
    typen[1].abladestelle = 3;
    Ladung ladung{0, {{{0, 0}, {0, 0, 0, 1000, 1000, 1000}}, {{1, 4}, {1205, 30, 0, 1200, 800, 1445}}}, {}};

    const auto a = auswahl(&ladung, 1, typen, Masseinheit::cm);
    ASSERT_TRUE(a);
    EXPECT_EQ(
        *a, (Auswahl{"Palette #5", "120 × 80 × 144.5 cm", "412.5 kg", "x 120.5 · y 3 · z 0", "2 / 2", "3"}));
    EXPECT_EQ(auswahl(&ladung, 1, typen, Masseinheit::mm)->position, "x 1205 · y 30 · z 0");

    EXPECT_FALSE(auswahl(&ladung, std::nullopt, typen, Masseinheit::cm));
    EXPECT_FALSE(auswahl(&ladung, 2, typen, Masseinheit::cm));
    EXPECT_FALSE(auswahl(&ladung, -1, typen, Masseinheit::cm));
    EXPECT_FALSE(auswahl(nullptr, 0, typen, Masseinheit::cm));
    ladung.platzierungen[1].stueck.typ = 2;
    EXPECT_FALSE(auswahl(&ladung, 1, typen, Masseinheit::cm));

    EXPECT_EQ(paletteKnopf(24), "Palette ansehen (24 Kartons)");
}

// Eight lines at most, then "… n" for the rest.
TEST(SeitenleisteTexte, verstossZeilen) {
    for (const std::size_t n : {0u, 1u, 8u, 9u, 20u}) {
        std::vector<Verstoss> v;
        for (std::size_t i = 0; i < n; ++i)
            v.push_back(Verstoss::nurBoden(static_cast<std::int64_t>(i)));
        const auto zeilen = verstossZeilen(v);
        const std::size_t erwartet = n <= 8 ? n : 9;
        ASSERT_EQ(static_cast<std::size_t>(zeilen.size()), erwartet) << n;
        if (n >= 1) {
            EXPECT_EQ(zeilen.front(), "Schritt 1 muss auf dem Boden stehen");
        }
        if (n >= 9) {
            EXPECT_EQ(zeilen[7], "Schritt 8 muss auf dem Boden stehen");
            EXPECT_EQ(zeilen.back(), QStringLiteral("… ") + QString::number(n - 8));
        }
        EXPECT_EQ(verstoesseTitel(n), "Regelverstösse: " + QString::number(n));
    }
}

// A move button's load: nothing during a run, in the comparison or without a selected placement inside the
// load; otherwise the piece moved or turned in place, the rest unchanged.
TEST(SeitenleisteTexte, bewegteLadung) {
    const Ladung ladung{
        0, {{{0, 0}, {0, 0, 0, 1200, 800, 1000}}, {{0, 1}, {1200, 0, 0, 1200, 800, 1000}}}, 2};
    const Bewegung absenken{0, 0, -50, false}, drehen{0, 0, 0, true};

    const auto gesenkt = bewegteLadung(false, false, 1, &ladung, absenken);
    ASSERT_TRUE(gesenkt);
    EXPECT_EQ(gesenkt->platzierungen[1].quader, (TovaroKern::Quader{1200, 0, -50, 1200, 800, 1000}));
    EXPECT_EQ(gesenkt->platzierungen[0], ladung.platzierungen[0]);
    EXPECT_EQ(gesenkt->setzregel, 2);
    EXPECT_EQ(bewegteLadung(false, false, 0, &ladung, drehen)->platzierungen[0].quader,
              (TovaroKern::Quader{0, 0, 0, 800, 1200, 1000}));

    EXPECT_FALSE(bewegteLadung(true, false, 1, &ladung, absenken));
    EXPECT_FALSE(bewegteLadung(false, true, 1, &ladung, absenken));
    EXPECT_FALSE(bewegteLadung(false, false, std::nullopt, &ladung, absenken));
    EXPECT_FALSE(bewegteLadung(false, false, 2, &ladung, absenken));
    EXPECT_FALSE(bewegteLadung(false, false, 0, nullptr, absenken));
}

// The groups of pieces left behind: keyed "<type>-<reason>" and ordered by that key as text, so type 10 comes
// before type 2 and the door before the weight; the name and count of each group; a type outside the list is
// left out (a hand-edited document).
TEST(SeitenleisteTexte, passtNichtGruppen) {
    using TovaroKern::Grund;
    auto typen = typenBis(11);
    typen[2].name = "Kiste";
    typen[10].name = "Rolle";
    TovaroKern::Ergebnis e;
    e.nichtLadbar = {{{2, 0}, Grund::zuSchwer}, {{2, 1}, Grund::zuSchwer},
                     {{10, 0}, Grund::zuGross}, {{2, 2}, Grund::passtNichtDurchTuer},
                     {{2, 3}, Grund::zuSchwer}, {{11, 0}, Grund::regeln},
                     {{-1, 0}, Grund::regeln}};
    NichtLadbarModell modell;
    modell.aktualisieren(&e, typen);
    struct Zeile {
        std::string schluessel;
        std::int64_t anzahl;
        QString name;
    };
    const Zeile erwartet[] = {
        {"10-zuGross", 1, "Rolle"}, {"2-passtNichtDurchTuer", 1, "Kiste"}, {"2-zuSchwer", 3, "Kiste"}};
    ASSERT_EQ(modell.zeilen().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        EXPECT_EQ(modell.zeilen()[i].schluessel, erwartet[i].schluessel);
        EXPECT_EQ(modell.zeilen()[i].anzahl, erwartet[i].anzahl);
        EXPECT_EQ(modell.zeilen()[i].typName, erwartet[i].name);
    }
    modell.aktualisieren(nullptr, typen);
    EXPECT_TRUE(modell.zeilen().empty());
}

// The what-is-missing panel shows only for a finished plan above its bound, outside a run and the comparison.
TEST(WasFehltTexte, sichtbarUndBereich) {
    Anzeige a;
    a.schranke.volumen = 1;
    const auto zwei = ergebnisMit({0, 0});
    const auto eine = ergebnisMit({0});
    EXPECT_TRUE(WasFehlt::sichtbar(&a, false, false, &zwei));
    EXPECT_FALSE(WasFehlt::sichtbar(nullptr, false, false, &zwei));
    EXPECT_FALSE(WasFehlt::sichtbar(&a, true, false, &zwei));
    EXPECT_FALSE(WasFehlt::sichtbar(&a, false, true, &zwei));
    EXPECT_FALSE(WasFehlt::sichtbar(&a, false, false, nullptr));
    EXPECT_FALSE(WasFehlt::sichtbar(&a, false, false, &eine)); // at the bound
    a.bewiesen = true;
    EXPECT_FALSE(WasFehlt::sichtbar(&a, false, false, &zwei));

    using B = WasFehlt::Bereich;
    EXPECT_EQ(WasFehlt::bereich(true, std::nullopt), B::laeuft);
    EXPECT_EQ(WasFehlt::bereich(false, std::nullopt), B::knopf);
    EXPECT_EQ(WasFehlt::bereich(false, std::vector<Lockerung>{}), B::keine);
    EXPECT_EQ(WasFehlt::bereich(false, std::vector<Lockerung>{{0, Lockerung::Art::drehen, 1}}), B::liste);
}

// The last vehicle by type in ascending index, each type once; the relaxation lines with their quotation
// marks, an empty name for a type outside the list and none for the support share.
TEST(WasFehltTexte, zeilen) {
    auto typen = typenBis(3);
    typen[0].name = "Kiste";
    typen[2].name = "Rolle";
    TovaroKern::Ergebnis e = ergebnisMit({0, 0});
    e.ladungen[1].platzierungen = {{{2, 0}, {}}, {{0, 0}, {}}, {{2, 1}, {}}, {{7, 0}, {}}};
    EXPECT_EQ(WasFehlt::letztesFahrzeug(e, typen), "Im letzten Fahrzeug: 1 × Kiste, 2 × Rolle");
    EXPECT_EQ(WasFehlt::letztesFahrzeug(TovaroKern::Ergebnis{}, typen), "");

    using Art = Lockerung::Art;
    EXPECT_EQ(WasFehlt::text({2, Art::stapelbar, 3}, typen), "„Rolle“ stapelbar → 3 Fahrzeuge");
    EXPECT_EQ(WasFehlt::text({0, Art::drehen, 2}, typen), "„Kiste“ beliebig drehen → 2 Fahrzeuge");
    EXPECT_EQ(WasFehlt::text({std::nullopt, Art::auflage, 4}, typen), "Mindestauflage 70 % → 4 Fahrzeuge");
    EXPECT_EQ(WasFehlt::text({9, Art::stapelbar, 3}, typen), "„“ stapelbar → 3 Fahrzeuge");
}
