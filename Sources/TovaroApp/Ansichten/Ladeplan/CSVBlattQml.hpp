#pragma once

// The QML singleton `CSVBlattTexte`: the texts of the CSV mapping sheet (CSVBlattTexte.hpp) for QML, from the
// workspace's pending import (`stand.csvTrenner`, `stand.csvZeilen`).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class CSVBlattQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CSVBlattTexte)
    QML_SINGLETON
    // The length units offered, in picker order: objects {wert (mm per unit), text}.
    Q_PROPERTY(QVariantList einheiten READ einheiten CONSTANT)

  public:
    explicit CSVBlattQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // "12 Zeilen, Trennzeichen „Tab“"; `trenner` is one character.
    Q_INVOKABLE static QString zeilen(int anzahl, const QString& trenner);
    // "Erste Zeile: " and the cells joined with " | ".
    Q_INVOKABLE static QString ersteZeile(const QStringList& zellen);
    // The label of a field by its case name ("laenge" → "Länge"); "" for another text.
    Q_INVOKABLE static QString feldName(const QString& feld);

    static QVariantList einheiten();
};

} // namespace TovaroApp
