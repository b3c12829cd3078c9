#pragma once

// Texts of the CSV import flow that the workspace makes: the cells of a pending import as one line of the
// window shows them (Zeilentext.hpp: a cell may hold megabytes), and the message part that names the skipped
// lines. Pure.

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace TovaroApp::CSVTexte {

// The cells of a row, each as one line shows it, as many as two lines can show (the rest would never be
// seen).
QStringList zellen(const TovaroKern::CSVImport::Zeilen::Zeile& zeile);

// "Übersprungen: Zeile 4, 7." after the number of accepted types: every skipped line up to five, beyond that
// the first three and the count of the rest, "Übersprungen: Zeile 5, 7, 9 und 159’997 weitere." (Swiss
// digit grouping, as the weights are written). Empty without a skipped line.
QString uebersprungen(const std::vector<std::int64_t>& zeilen);

} // namespace TovaroApp::CSVTexte
