#pragma once

// The QML singleton `AchsEingabe`: the axle editor's changes (AchsEingaben.hpp) on `fahrzeug` values. Each
// takes the stored vehicle and gives the changed vehicle for the editor's `aendern`, or undefined when a
// typed text is refused. The changes that copy the legal limits again take the workspace for its legal
// profile.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class AchsEingabeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AchsEingabe)
    QML_SINGLETON

  public:
    explicit AchsEingabeQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // The kind picker: "keine", "motorwagen" or "sattelzug"; the kind the vehicle already has changes
    // nothing.
    Q_INVOKABLE static QVariant art(const TovaroApp::Arbeitsstand* stand,
                                    const TovaroApp::FahrzeugWert& fahrzeug, const QString& art);
    // A position or empty-load row by its field name ("vorderachse", …, "leerAggregat").
    Q_INVOKABLE static QVariant feld(const TovaroApp::FahrzeugWert& fahrzeug, const QString& feld,
                                     const QString& text);
    // A technical-limit row: "vorne", "hinten", "aggregat", "sattellast", "gesamt".
    Q_INVOKABLE static QVariant grenze(const TovaroApp::FahrzeugWert& fahrzeug, const QString& grenze,
                                       const QString& text);
    Q_INVOKABLE static QVariant achsabstand(const TovaroApp::Arbeitsstand* stand,
                                            const TovaroApp::FahrzeugWert& fahrzeug, const QString& text);
    Q_INVOKABLE static QVariant achsenHinten(const TovaroApp::Arbeitsstand* stand,
                                             const TovaroApp::FahrzeugWert& fahrzeug, qint64 anzahl);
    Q_INVOKABLE static QVariant achsenAggregat(const TovaroApp::Arbeitsstand* stand,
                                               const TovaroApp::FahrzeugWert& fahrzeug, qint64 anzahl);
    Q_INVOKABLE static QVariant luftfederung(const TovaroApp::Arbeitsstand* stand,
                                             const TovaroApp::FahrzeugWert& fahrzeug, bool an);
    Q_INVOKABLE static QVariant kombinierterVerkehr(const TovaroApp::Arbeitsstand* stand,
                                                    const TovaroApp::FahrzeugWert& fahrzeug, bool an);
    // The summary of the legal limits; empty without axle data.
    Q_INVOKABLE static QString gesetzlichText(const TovaroApp::FahrzeugWert& fahrzeug);
};

} // namespace TovaroApp
