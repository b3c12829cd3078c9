#pragma once

// The QML singleton `FahrzeugEingabe`: the vehicle editor's entries (FahrzeugFelder.hpp) on `fahrzeug`
// values. Each takes the stored vehicle and the typed text and gives the changed vehicle for
// stand.fahrzeugAendern, or undefined when the text is refused:
//
//     uebernehmen: t => { const f = FahrzeugEingabe.feld(fahrzeug, "laenge", t, stand.einheit)
//                         return f !== undefined && stand.fahrzeugAendern(f) }

#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class FahrzeugEingabeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FahrzeugEingabe)
    QML_SINGLETON

  public:
    explicit FahrzeugEingabeQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // A number field by name: "laenge", "breite", "hoehe" (load space), "nutzlast", "anzahlVerfuegbar",
    // "massgebendesGewicht", "kostenJeFahrt", "tuerBreite", "tuerHoehe", and the wheel-arch fields "rad-x",
    // "rad-laenge", "rad-tiefe", "rad-hoehe"; lengths in `einheit` ("cm", "mm", "in").
    Q_INVOKABLE static QVariant feld(const TovaroApp::FahrzeugWert& fahrzeug, const QString& feld,
                                     const QString& text, const QString& einheit);
    // The wheel-arch switch: on gives the default pair of arches, off no obstacle at all.
    Q_INVOKABLE static QVariant radkaesten(const TovaroApp::FahrzeugWert& fahrzeug, bool an);
    // The text of the field "Anzahl verfügbar", exact in every digit; empty without a limit.
    Q_INVOKABLE static QString anzahlText(const TovaroApp::FahrzeugWert& fahrzeug);
};

} // namespace TovaroApp
