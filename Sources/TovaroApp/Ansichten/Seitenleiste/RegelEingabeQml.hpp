#pragma once

// The QML singleton `RegelEingabe`: what the rule editor's steppers show, where plain JavaScript would round
// or print differently (RegelWerte.hpp).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class RegelEingabeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RegelEingabe)
    QML_SINGLETON

  public:
    explicit RegelEingabeQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // The least support share as a whole percentage, rounded half away from zero.
    Q_INVOKABLE static double auflageProzent(double mindestAuflage);
    // The time budget's label, "10 s".
    Q_INVOKABLE static QString zeitbudgetText(double sekunden);
};

} // namespace TovaroApp
