#pragma once

// The QML singleton `PalettenEingabe`: the pallet editor's number fields (PalettenEingaben.hpp) on
// `palettendefinition` values. Each takes the pallet in effect (stand.palette) and the typed text and gives
// the changed pallet for stand.paletteAendern, or undefined when the text is refused.

#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class PalettenEingabeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PalettenEingabe)
    QML_SINGLETON

  public:
    explicit PalettenEingabeQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // A field by name: "laenge", "breite", "maxHoehe", "maxGewicht", "ueberstand"; lengths in `einheit`.
    Q_INVOKABLE static QVariant feld(const TovaroApp::PaletteWert& palette, const QString& feld,
                                     const QString& text, const QString& einheit);
};

} // namespace TovaroApp
