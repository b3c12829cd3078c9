// The entries of the CSV column pickers (`stand.csvSpalten`): "–" and the header cells with their columns,
// each made when asked for; and the search for the next entry a typed letter starts, which must find what the
// picker's own search over the entries' texts finds.

#include "TovaroApp/Arbeitsstand/Modelle/CsvSpaltenModell.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace TovaroApp;

namespace {

std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle(const std::string& text) {
    return std::make_shared<const TovaroKern::CSVImport::Tabelle>(TovaroKern::CSVImport::zerlege(text));
}

struct Eintrag {
    QString text;
    QVariant spalte;
    bool operator==(const Eintrag&) const = default;
};

void PrintTo(const Eintrag& e, std::ostream* aus) {
    *aus << '"' << e.text.toStdString() << "\" " << e.spalte.toString().toStdString();
}

// The rows as a picker reads them, through the roles it names.
std::vector<Eintrag> eintraege(const CsvSpaltenModell& m) {
    const auto rollen = m.roleNames();
    std::vector<Eintrag> liste;
    for (int i = 0; i < m.rowCount(); ++i)
        liste.push_back(
            {m.data(m.index(i), rollen.key("text")).toString(), m.data(m.index(i), rollen.key("spalte"))});
    return liste;
}

// What the picker itself looks for when a letter is typed: the first entry from `ab` on, round to the first
// one, whose text starts with `anfang`, case ignored.
int suchtDerPicker(const CsvSpaltenModell& m, const QString& anfang, int ab) {
    const int n = m.rowCount();
    for (int k = 0; k < n; ++k) {
        const int zeile = (ab + k) % n;
        if (m.text(zeile).startsWith(anfang, Qt::CaseInsensitive))
            return zeile;
    }
    return -1;
}

} // namespace

TEST(CsvSpaltenModell, strichDannDieKopfzellenMitIhrerSpalte) {
    CsvSpaltenModell m;
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.text(0), QString());
    EXPECT_EQ(m.zeileVon(-1), -1);

    // An empty cell is listed by its position from 1; a cell is shown as one line shows it.
    const std::string lang(1000, 'k');
    m.aktualisieren(tabelle("Name;;Länge (cm);\"zwei\nZeilen\";" + lang + ";\nKiste;1;2;3;4;5;6\n"));
    const std::vector<Eintrag> erwartet{{"–", -1},          {"Name", 0},
                                        {"Spalte 2", 1},    {"Länge (cm)", 2},
                                        {"zwei Zeilen", 3}, {Zeilentext::alsZeile(lang), 4},
                                        {"Spalte 6", 5}};
    EXPECT_EQ(eintraege(m), erwartet);
    EXPECT_EQ(m.text(6), QStringLiteral("Spalte 6"));
    EXPECT_EQ(m.text(7), QString());
    EXPECT_EQ(m.text(-1), QString());
    EXPECT_FALSE(m.data(m.index(7), m.roleNames().key("text")).isValid());

    // The row of a column, and back.
    for (const auto& [spalte, zeile] :
         std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}, {5, 6}, {6, -1}, {-2, -1}})
        EXPECT_EQ(m.zeileVon(spalte), zeile) << spalte;

    // A new table resets the list; the same one changes nothing; none empties it, "–" included.
    QSignalSpy zurueck(&m, &QAbstractItemModel::modelReset);
    QSignalSpy anzahl(&m, &Listenmodell::anzahlGeaendert);
    const auto zwei = tabelle("A;B\n");
    m.aktualisieren(zwei);
    m.aktualisieren(zwei);
    EXPECT_EQ(zurueck.count(), 1);
    EXPECT_EQ(anzahl.count(), 1);
    EXPECT_EQ(eintraege(m), (std::vector<Eintrag>{{"–", -1}, {"A", 0}, {"B", 1}}));
    m.aktualisieren(nullptr);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(anzahl.count(), 2);
}

TEST(CsvSpaltenModell, naechsteFindetWasDerPickerFindet) {
    CsvSpaltenModell m;
    EXPECT_EQ(m.naechste(QStringLiteral("a"), 0), -1);
    // Empty cells among names of other cases and scripts, a cell beginning with a control character (shown
    // as a space), one with a character beyond the basic plane, and enough columns for two-digit positions.
    m.aktualisieren(tabelle("Name;;länge;Länge;;Ärger;\x01x;\xF0\x9F\x93\xA6 Kiste;;;;spalte 9;;Spaß;\n"));
    ASSERT_EQ(m.rowCount(), 16);

    struct Fall {
        const char* anfang;
        int ab;
        int zeile;
    };
    for (const auto& [anfang, ab, zeile] :
         std::vector<Fall>{{"l", 0, 3},
                           {"L", 4, 4},
                           {"l", 5, 3}, // round to the first rows
                           {"s", 0, 2}, // "Spalte 2"
                           {"S", 3, 5},
                           {"spalte 1", 0, 10},
                           {"Spalte 9", 0, 9},
                           {"spalte 9", 10, 12}, // the cell's own "spalte 9"
                           {"ä", 0, 6},
                           {"x", 0, -1},
                           {" x", 0, 7},
                           {"–", 1, 0},
                           {"\xF0\x9F\x93\xA6", 0, 8},
                           {"SPASS", 0, -1},
                           {"spaß", 0, 14},
                           {"N", 16, 1}, // from after the last row
                           {"", 0, -1}})
        EXPECT_EQ(m.naechste(QString::fromUtf8(anfang), ab), zeile) << anfang << " from " << ab;

    // Whatever is typed, from wherever: the picker's own search over every entry's text finds the same row.
    for (const char* anfang : {"a",
                               "N",
                               "n",
                               "na",
                               "l",
                               "lä",
                               "LÄNGE",
                               "s",
                               "sp",
                               "Spalte",
                               "spalte ",
                               "Spalte 1",
                               "spalte 15",
                               "Spalte 16",
                               "spalte 9",
                               "ä",
                               "Ä",
                               "x",
                               " ",
                               " x",
                               "–",
                               "\xF0\x9F\x93\xA6",
                               "\xF0\x9F\x93\xA6 K",
                               "k",
                               "ß",
                               "spaß"})
        for (int ab = 0; ab <= m.rowCount(); ++ab) {
            const QString text = QString::fromUtf8(anfang);
            EXPECT_EQ(m.naechste(text, ab), suchtDerPicker(m, text, ab)) << anfang << " from " << ab;
        }
}
