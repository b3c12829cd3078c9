#pragma once

// The read job of the CSV import: the file read and split, and the column mapping and the length unit guessed
// from its header, all on the thread that runs it. The guess looks at every header cell and may take as long
// as the split (a header of one cell of 50 MB), so the workspace's main thread only stores what this hands
// back.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <memory>
#include <optional>

namespace TovaroApp::CSVLesen {

struct Gelesen {
    // The split file; null when it could not be read.
    std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle;
    // Guessed from the header (empty and 10 without a header).
    TovaroKern::CSVImport::Zuordnung zuordnung;
    double faktor = 10;
};

// Reads the file at `pfad` (reading counts for the first tenth of the progress), splits it and guesses the
// mapping and unit; none when `fortgang` stopped it.
std::optional<Gelesen> lesen(const QString& pfad, const TovaroKern::CSVImport::Fortgang& fortgang);

} // namespace TovaroApp::CSVLesen
