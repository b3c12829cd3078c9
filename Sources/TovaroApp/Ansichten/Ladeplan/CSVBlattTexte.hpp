#pragma once

// The texts of the CSV column-mapping sheet: the line with the row count and separator, the first data row,
// the field labels and the length units offered. Pure. (The column pickers' entries come from the workspace's
// model `stand.csvSpalten`.)

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace TovaroApp::CSVBlatt {

// "Tab" for the tab character, else the separator itself.
QString trennerText(QChar trenner);

// "12 Zeilen, Trennzeichen „;“": the data rows (the header not counted) and the separator.
QString zeilenText(std::int64_t zeilen, QChar trenner);

// "Erste Zeile: " and the cells of the first data row joined with " | ", cut to what the sheet's two lines
// for it can show.
QString ersteZeile(const QStringList& zellen);

// The label of a target field ("Bezeichnung", "Länge", …).
QString feldName(TovaroKern::CSVImport::Feld feld);

// The length units of the file: text and millimetres per unit, in picker order.
struct Einheit {
    const char* text;
    double faktor;
};
inline constexpr std::array<Einheit, 3> einheiten{{{"mm", 1}, {"cm", 10}, {"m", 1000}}};

} // namespace TovaroApp::CSVBlatt
