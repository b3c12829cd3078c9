#pragma once

// The keyboard shortcut of a menu command as the desktop writes it beside the command, in the language the
// program shows ("Ctrl+Shift+S", with Qt's German table "Strg+Umschalt+S").

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class Tastenkuerzel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;

    // `kuerzel` as an action holds it: a key sequence, its portable text ("Ctrl+S") or a standard key (its
    // first binding). "" for none.
    Q_INVOKABLE static QString text(const QVariant& kuerzel);
};

} // namespace TovaroApp
