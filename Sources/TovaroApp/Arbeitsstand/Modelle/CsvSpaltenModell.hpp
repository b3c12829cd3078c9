#pragma once

// The entries of the CSV mapping sheet's column pickers (`stand.csvSpalten`), one list that all nine pickers
// show: "–" (no column), then one entry per header cell of the pending import, in order.
//
// A header may hold millions of cells (a file of separators only has about as many cells as bytes), so the
// model keeps no entry of its own: it shares the workspace's unchanging table and makes an entry's text only
// when a view asks for it, which a picker does for the few rows its list shows.

#include "TovaroApp/Arbeitsstand/Modelle/CsvTabellenModell.hpp"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

// Roles: text (what the picker shows: "–", the header cell as one line shows it, or "Spalte " and the
// cell's position from 1 for an empty cell) and spalte (the column an entry stands for, from 0; -1 for "–").
// Row r stands for column r - 1. Without a pending import the list is empty, "–" included.
class CsvSpaltenModell : public CsvTabellenModell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Spalten des CSV-Imports.")

  public:
    explicit CsvSpaltenModell(QObject* eltern = nullptr);

    // The text of row `zeile`; "" outside the rows.
    Q_INVOKABLE QString text(int zeile) const;
    // The row that stands for `spalte`: 0 ("–") for -1, -1 (no row) for a column outside the header.
    Q_INVOKABLE int zeileVon(int spalte) const;
    // The first row from `ab` on, going round to the first row, whose text starts with `anfang`, case
    // ignored; -1 for none. What a picker looks for when a letter is typed, found without making the texts:
    // each row's first character decides, and only a row that starts alike is compared whole.
    Q_INVOKABLE int naechste(const QString& anfang, int ab) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    enum Rolle { textRolle = Qt::UserRole, spalteRolle };
};

} // namespace TovaroApp
