/*
 * Swaps the shared table as a full model reset; the old row count is read first because rowCount()
 * follows the current table.
 */
#include "TovaroApp/Arbeitsstand/Modelle/CsvTabellenModell.hpp"

namespace TovaroApp {

void CsvTabellenModell::aktualisieren(std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle) {
    if (tabelle == tabelle_)
        return;
    const int alt = rowCount();
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
    if (alt != rowCount())
        emit anzahlGeaendert();
}

} // namespace TovaroApp
