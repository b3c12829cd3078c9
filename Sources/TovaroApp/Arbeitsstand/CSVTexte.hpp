#pragma once

// Texts of the CSV import flow that the workspace makes: the cells of a pending import as one line of the
// window shows them, and the message part that names the skipped lines. A cell may hold megabytes (a quote
// left open takes in the rest of the file), and laying such a text out would hold up the window for minutes,
// so the views get it cut to what a line can hold. Pure.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TovaroApp::CSVTexte {

// Characters that one line of the mapping sheet can show at most, in any of its fonts.
inline constexpr qsizetype zeichenJeZeile = 150;

// A UTF-8 text as one line shows it: line ends and tabs as spaces, and when longer than `zeichen` characters
// cut to that many, the last one an ellipsis "…".
QString alsZeile(std::string_view text, qsizetype zeichen = zeichenJeZeile);
QString alsZeile(QStringView text, qsizetype zeichen = zeichenJeZeile);

// The cells of a row, each as one line shows it, as many as two lines can show (the rest would never be
// seen).
QStringList zellen(const TovaroKern::CSVImport::Zeilen::Zeile& zeile);

// "Übersprungen: Zeile 4, 7." after the number of accepted types: every skipped line up to five, beyond that
// the first three and the count of the rest, "Übersprungen: Zeile 5, 7, 9 und 159’997 weitere." (Swiss
// digit grouping, as the weights are written). Empty without a skipped line.
QString uebersprungen(const std::vector<std::int64_t>& zeilen);

} // namespace TovaroApp::CSVTexte
