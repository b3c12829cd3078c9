// The texts of the packed-pallet sheet and the CSV mapping sheet.

#include "AppTest.hpp"

#include "TovaroApp/Ansichten/Ladeplan/CSVBlattTexte.hpp"
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenBlattTexte.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteTexte.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <gtest/gtest.h>

using namespace TovaroApp;

namespace {

// Converts to UTF-8, so gtest compares the umlauts, dots and quotation marks with the literals
// byte by byte and prints them readably on failure.
std::string s(const QString& text) {
    return text.toStdString();
}

// Only the layer count and its bound vary. The carton total comes from the 24 placements and is
// independent of them: palette(11, 12) still reads "24 Kartons".
TovaroKern::GepacktePalette palette(std::optional<std::int64_t> lage, std::optional<std::int64_t> schranke) {
    TovaroKern::GepacktePalette p;
    // The expected texts name "Europalette (EPAL 1)", so they depend on this template staying
    // first in the list.
    p.palette = TovaroKern::Palettenvorlagen::alle().front();
    p.platzierungen.resize(24);
    p.gewicht = 512;
    // In millimetres; 1605 is not a whole number of centimetres, so the cm text has to show the
    // decimal, 160.5.
    p.hoehe = 1605;
    p.ladeTyp = 3;
    p.lageAnzahl = lage;
    p.lageSchranke = schranke;
    return p;
}

} // namespace

TEST(PalettenBlattTexte, lagenzeileInfozeileUndKennung) {
    // A count that reaches the area bound cannot be beaten, so 12 of 12 is reported as proven.
    const auto bewiesen = PalettenBlatt::lagenZeile(palette(12, 12));
    ASSERT_TRUE(bewiesen.has_value());
    EXPECT_EQ(s(bewiesen->text), "12 Kartons je Lage: optimal bewiesen (Flächenschranke 12)");
    EXPECT_TRUE(bewiesen->bewiesen);

    // One below the bound: the gap is 12 - 11 = 1, and the text leaves open whether a better layer
    // exists.
    const auto luecke = PalettenBlatt::lagenZeile(palette(11, 12));
    ASSERT_TRUE(luecke.has_value());
    EXPECT_EQ(s(luecke->text), "11 Kartons je Lage, Flächenschranke 12 (Lücke 1; besser ist nicht sicher)");
    EXPECT_FALSE(luecke->bewiesen);

    // The line needs both numbers; with either one missing there is no line at all, rather than a
    // partial text.
    EXPECT_FALSE(PalettenBlatt::lagenZeile(palette(11, std::nullopt)).has_value());
    EXPECT_FALSE(PalettenBlatt::lagenZeile(palette(std::nullopt, 12)).has_value());

    auto p = palette(12, 12);
    EXPECT_EQ(s(PalettenBlatt::infoZeile(p, Masseinheit::cm)),
              "Europalette (EPAL 1) · 24 Kartons · 512 kg · 160.5 cm hoch");
    EXPECT_EQ(s(PalettenBlatt::infoZeile(p, Masseinheit::mm)),
              "Europalette (EPAL 1) · 24 Kartons · 512 kg · 1605 mm hoch");

    // The item's identity: the load type and the first carton's number, 0 without cartons.
    EXPECT_EQ(s(PalettenBlatt::kennung(p)), "3-0");
    p.platzierungen.front().stueck.nr = 17;
    EXPECT_EQ(s(PalettenBlatt::kennung(p)), "3-17");
    // With no placements there is no first carton to read a number from, and the 17 set above must
    // not linger. Zero also takes the plural.
    p.platzierungen.clear();
    EXPECT_EQ(s(PalettenBlatt::kennung(p)), "3-0");
    EXPECT_EQ(s(PalettenBlatt::infoZeile(p, Masseinheit::cm)),
              "Europalette (EPAL 1) · 0 Kartons · 512 kg · 160.5 cm hoch");
}

// A pallet of one carton, or a layer of one, is counted in the singular, in German as in English.
using PalettenTexteMehrzahl = AppTest;

TEST_F(PalettenTexteMehrzahl, einKartonUndViele) {
    // One carton per layer under a bound of 2 puts the singular into the gap sentence; the
    // placements are cut to one separately because the helper makes 24.
    auto eine = palette(1, 2);
    eine.platzierungen.resize(1);
    // Builds the texts anew on each call, so they follow the language in force at that moment. The
    // layer line is dereferenced unchecked: pass only pallets with both count and bound.
    const auto zeilen = [&](const TovaroKern::GepacktePalette& p) {
        return std::vector<std::string>{
            s(PalettenBlatt::infoZeile(p, Masseinheit::cm)), s(PalettenBlatt::lagenZeile(p)->text),
            s(Seitenleiste::paletteKnopf(static_cast<std::int64_t>(p.platzierungen.size())))};
    };
    {
        // The inner block ends this object's life before the English one is created, so the two
        // never overlap.
        const Sprachwahl deutsch{QString()};
        EXPECT_EQ(zeilen(eine), (std::vector<std::string>{
                                    "Europalette (EPAL 1) · 1 Karton · 512 kg · 160.5 cm hoch",
                                    "1 Karton je Lage, Flächenschranke 2 (Lücke 1; besser ist nicht sicher)",
                                    "Palette ansehen (1 Karton)"}));
        EXPECT_EQ(zeilen(palette(12, 12))[1], "12 Kartons je Lage: optimal bewiesen (Flächenschranke 12)");
    }
    const Sprachwahl englisch(QStringLiteral("en"));
    EXPECT_EQ(zeilen(eine),
              (std::vector<std::string>{"Europalette (EPAL 1) · 1 carton · 512 kg · 160.5 cm high",
                                        "1 carton per layer, area bound 2 (gap 1; better is not certain)",
                                        "View pallet (1 carton)"}));
    EXPECT_EQ(zeilen(palette(12, 12)),
              (std::vector<std::string>{"Europalette (EPAL 1) · 24 cartons · 512 kg · 160.5 cm high",
                                        "12 cartons per layer: proven optimal (area bound 12)",
                                        "View pallet (24 cartons)"}));
}

TEST(CSVBlattTexte, zeilenErsteZeileUndFelder) {
    // A tab would be invisible between the quotation marks, so it is written as a word; the other
    // separators appear as themselves.
    EXPECT_EQ(s(CSVBlatt::zeilenText(12, u'\t')), "12 Zeilen, Trennzeichen „Tab“");
    EXPECT_EQ(s(CSVBlatt::zeilenText(0, u';')), "0 Zeilen, Trennzeichen „;“");
    EXPECT_EQ(s(CSVBlatt::zeilenText(3, u',')), "3 Zeilen, Trennzeichen „,“");

    EXPECT_EQ(s(CSVBlatt::ersteZeile({"Kiste", "120", "80"})), "Erste Zeile: Kiste | 120 | 80");

    QStringList namen;
    // Collects the names in the order the enumeration yields its cases, so adding, removing or
    // reordering a field fails the comparison below.
    for (auto feld : TovaroKern::alleFaelle<TovaroKern::CSVImport::Feld>())
        namen.append(CSVBlatt::feldName(feld));
    EXPECT_EQ(namen, (QStringList{"Bezeichnung", "Länge", "Breite", "Höhe", "Gewicht", "Anzahl",
                                  "Abladestelle", "stapelbar", "Drehen"}));
}

// A file of one data row counts it in the singular, in German as in English; large counts keep their plain
// digits.
using CSVBlattTexteMehrzahl = AppTest;

TEST_F(CSVBlattTexteMehrzahl, eineZeileUndViele) {
    struct Fall {
        const char* sprache;
        std::int64_t zeilen;
        const char* text;
    };
    // Covers one, several and none, plus 123456 to show that no grouping mark is inserted; the
    // quotation marks differ by language too.
    const Fall faelle[] = {
        {"", 1, "1 Zeile, Trennzeichen „;“"},
        {"", 2, "2 Zeilen, Trennzeichen „;“"},
        {"", 0, "0 Zeilen, Trennzeichen „;“"},
        {"", 123456, "123456 Zeilen, Trennzeichen „;“"},
        {"en", 1, "1 row, separator “;”"},
        {"en", 2, "2 rows, separator “;”"},
        {"en", 123456, "123456 rows, separator “;”"},
    };
    for (const auto& f : faelle) {
        // Made afresh for each case and destroyed at the end of the pass, so the text must be
        // fetched while it lives.
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        EXPECT_EQ(s(CSVBlatt::zeilenText(f.zeilen, u';')), f.text);
    }
}
