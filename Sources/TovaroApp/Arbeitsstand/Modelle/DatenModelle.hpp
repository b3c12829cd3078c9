#pragma once

// Lists of data the workspace reads: the rows of a pending CSV import (`stand.csvZeilen`), the values of the
// legal profile (`stand.rechtsprofilWerte`) and the vehicle templates (`stand.fahrzeugvorlagen`, file order).

#include "TovaroApp/Arbeitsstand/Modelle/CsvTabellenModell.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TovaroApp {

// The data rows of the pending import, the header not among them. Role: zellen (a list of texts as one line
// of the sheet shows them: each cut to what a line can hold, and only as many as two lines can show; rows of
// any length). A delegate's row `index` is line index + 2 of the file (the header is line 1).
class CsvZeilenModell : public CsvTabellenModell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Zeilen des CSV-Imports.")

  public:
    explicit CsvZeilenModell(QObject* eltern = nullptr);
    // The cells of row `zeile` (the mapping sheet shows the first); empty outside the rows.
    Q_INVOKABLE QStringList zellen(int zeile) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Roles: schluessel, titel, wert (a number or undefined), einheit, quelle, url, gelesen (texts or undefined),
// status (case name).
class RechtsprofilModell : public Zeilenmodell<TovaroKern::Rechtsprofil::Wert> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt das Rechtsprofil.")

  public:
    explicit RechtsprofilModell(QObject* eltern = nullptr);
};

// Roles: id, region, name, art, status, quelle, vorlage (a `fahrzeugvorlage` for `stand.vorlageAnwenden`).
class VorlagenModell : public Zeilenmodell<TovaroKern::Fahrzeugvorlage> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Fahrzeugvorlagen.")

  public:
    explicit VorlagenModell(QObject* eltern = nullptr);
};

} // namespace TovaroApp
