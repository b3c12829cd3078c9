// The texts of a CSV import as the window shows them: cells cut to what a line can hold, and the message
// part that names the skipped lines.

#include "TovaroApp/Ansichten/Ladeplan/CSVBlattTexte.hpp"
#include "TovaroApp/Arbeitsstand/CSVTexte.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

using namespace TovaroApp;

namespace {

std::string s(const QString& text) {
    return text.toStdString();
}

std::string mal(std::int64_t n, const std::string& teil) {
    std::string text;
    for (std::int64_t i = 0; i < n; ++i)
        text += teil;
    return text;
}

} // namespace

TEST(CSVTexte, uebersprungeneZeilen) {
    std::vector<std::int64_t> viele(160'000);
    std::iota(viele.begin(), viele.end(), 0);
    for (auto& z : viele)
        z = 5 + 2 * z;
    const std::pair<std::vector<std::int64_t>, std::string> faelle[] = {
        {{}, ""},
        {{5}, "Übersprungen: Zeile 5."},
        {{4, 7}, "Übersprungen: Zeile 4, 7."},
        {{2, 3, 4, 5, 6}, "Übersprungen: Zeile 2, 3, 4, 5, 6."},
        {{2, 3, 4, 5, 6, 9}, "Übersprungen: Zeile 2, 3, 4 und 3 weitere."},
        // Line numbers stay plain, like the names "Zeile 12345" of rows without a name; the count is
        // grouped as the window writes numbers.
        {{1000, 12345, 123456, 200000, 300000, 400000, 500000},
         "Übersprungen: Zeile 1000, 12345, 123456 und 4 weitere."},
        {viele, "Übersprungen: Zeile 5, 7, 9 und 159’997 weitere."},
    };
    for (const auto& [zeilen, text] : faelle)
        EXPECT_EQ(s(CSVTexte::uebersprungen(zeilen)), text) << zeilen.size();
}

TEST(CSVTexte, zellenAufEinerZeile) {
    using Zeilentext::zeichenJeZeile;
    const std::string genau = mal(zeichenJeZeile, "a"), laenger = mal(zeichenJeZeile + 1, "a");
    const std::pair<std::string, std::string> faelle[] = {
        {"Kiste", "Kiste"},
        {"", ""},
        {"a\nb\tc\r\nd\xE2\x80\xA8" "e", "a b c  d e"}, // line ends and tabs as spaces
        {genau, genau},
        {laenger, mal(zeichenJeZeile - 1, "a") + "…"},
        // Characters, not bytes or UTF-16 units: umlauts and characters beyond the BMP count once.
        {mal(zeichenJeZeile, "ä"), mal(zeichenJeZeile, "ä")},
        {mal(200, "ä"), mal(zeichenJeZeile - 1, "ä") + "…"},
        {mal(200, "\xF0\x9F\x93\xA6"), mal(zeichenJeZeile - 1, "\xF0\x9F\x93\xA6") + "…"},
    };
    for (const auto& [zelle, gezeigt] : faelle) {
        EXPECT_EQ(s(Zeilentext::alsZeile(zelle)), gezeigt) << zelle;
        EXPECT_EQ(s(Zeilentext::alsZeile(QString::fromStdString(zelle))), gezeigt) << zelle;
    }

    // A single quoted field of 50 MB: only its beginning is converted.
    const std::string riesig(50'000'000, 'y');
    EXPECT_EQ(s(Zeilentext::alsZeile(riesig)), mal(zeichenJeZeile - 1, "y") + "…");

    // A row: every cell cut, and no more cells than two lines can show.
    const TovaroKern::CSVImport::Zeilen zeile({std::vector<std::string>(10'000, laenger)});
    const QStringList zellen = CSVTexte::zellen(zeile[0]);
    EXPECT_EQ(zellen.size(), 2);
    for (const QString& z : zellen)
        EXPECT_EQ(z.size(), zeichenJeZeile);
    EXPECT_EQ(CSVTexte::zellen(TovaroKern::CSVImport::Zeilen({{"Kiste", "120", ""}})[0]),
              (QStringList{"Kiste", "120", ""}));

    // The sheet's first-row line: two lines at most.
    const QString erste = CSVBlatt::ersteZeile(zellen);
    EXPECT_EQ(erste.size(), 2 * zeichenJeZeile);
    EXPECT_TRUE(erste.startsWith(QStringLiteral("Erste Zeile: aaa")));
    EXPECT_TRUE(erste.endsWith(u'…'));
}
