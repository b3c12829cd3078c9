#pragma once

// The project's lists as models, one row per package type (`stand.typen`) and per vehicle
// (`stand.fahrzeuge`), in project order and matched by id, so an edit changes only its own row. The roles
// are the record's field names (absent values undefined, names and sources as one line shows them), plus the
// whole record as a value for the editors.
//
//     ListView { model: stand.typen
//                delegate: Text { text: model.name + " × " + model.anzahl; color: model.anzeigeFarbe } }
//     const t = stand.typen.typMitId(stand.gewaehlterTyp)   // the stored type as a `pakettyp`, or undefined

#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace TovaroApp {

// A package type with the colour its row's swatch shows (its own colour text, else the palette colour of
// its position).
struct TypZeile {
    TovaroKern::Pakettyp typ;
    QColor anzeigeFarbe;
    bool operator==(const TypZeile&) const = default;
};

// Roles: id, name, laenge, breite, hoehe, gewicht, anzahl, drehung, stapelbar, maxAuflast, nurBoden,
// abladestelle, palettieren, farbe (the stored colour text), anzeigeFarbe (a colour), typ (a `pakettyp`).
class TypenModell : public Zeilenmodell<TypZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Liste der Pakettypen.")

  public:
    explicit TypenModell(QObject* eltern = nullptr);
    void aktualisieren(const std::vector<TovaroKern::Pakettyp>& typen);

    // The type of a row, or undefined.
    Q_INVOKABLE QVariant typ(int zeile) const;
    // The row of the first type with this id, or -1.
    Q_INVOKABLE int zeileVon(const QString& id) const;
    // The first type with this id as a `pakettyp`, or undefined.
    Q_INVOKABLE QVariant typMitId(const QString& id) const;

  signals:
    // The rows were taken from the project, after each of its changes, also when no row reads differently:
    // a name may change beyond the line its row shows.
    void aktualisiert();
};

// Roles: id, name, laenge, breite, hoehe, nutzlast, tuerBreite, tuerHoehe, zugang, hindernisse (a list of
// `quader`), achsenArt ("" without axle data, else "motorwagen" or "sattelzug"), anzahlVerfuegbar,
// kostenJeFahrt, massgebendesGewicht, aufbau, quelle, fahrzeug (a `fahrzeug`).
class FahrzeugeModell : public Zeilenmodell<TovaroKern::Fahrzeug> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Liste der Fahrzeuge.")

  public:
    explicit FahrzeugeModell(QObject* eltern = nullptr);
    void aktualisieren(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge);

    Q_INVOKABLE QVariant fahrzeug(int zeile) const;
    Q_INVOKABLE int zeileVon(const QString& id) const;
    Q_INVOKABLE QVariant fahrzeugMitId(const QString& id) const;
};

} // namespace TovaroApp
