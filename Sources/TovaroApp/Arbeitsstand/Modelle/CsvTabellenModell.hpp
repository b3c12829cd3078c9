#pragma once

// The base of the lists of the pending CSV import (`stand.csvZeilen`, `stand.csvSpalten`): they share the
// workspace's unchanging table instead of copying it, since a file may hold millions of cells, and show
// another table as a reset.

#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <memory>

namespace TovaroApp {

class CsvTabellenModell : public Listenmodell {
    Q_OBJECT

  public:
    using Listenmodell::Listenmodell;
    // Null: no pending import.
    void aktualisieren(std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle);

  protected:
    const TovaroKern::CSVImport::Tabelle* tabelle() const { return tabelle_.get(); }

  private:
    std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle_;
};

} // namespace TovaroApp
