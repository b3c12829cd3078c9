#pragma once

// The QML singleton `PalettenBlattTexte`: the texts of the packed-pallet sheet (PalettenBlattTexte.hpp) for
// the pallet the workspace shows (`stand.gezeigtePalette`, a `gepacktePalette`).

#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class PalettenBlattQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PalettenBlattTexte)
    QML_SINGLETON

  public:
    explicit PalettenBlattQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // "Europalette (EPAL 1) · 24 Kartons · 512 kg · 160 cm hoch"; `einheit` is `stand.einheit`.
    Q_INVOKABLE static QString info(const TovaroApp::GepacktePaletteWert& palette, const QString& einheit);
    // The layer line as {text, bewiesen}, or undefined unless the layer count and its bound are known.
    Q_INVOKABLE static QVariant lage(const TovaroApp::GepacktePaletteWert& palette);
    // The identity of the sheet item: "3-0".
    Q_INVOKABLE static QString kennung(const TovaroApp::GepacktePaletteWert& palette);
};

} // namespace TovaroApp
