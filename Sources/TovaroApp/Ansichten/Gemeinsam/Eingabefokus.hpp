#pragma once

// The QML singleton `Eingabefokus`: what an action does to the number field (ZahlFeld) that holds the
// keyboard focus before the action changes what that field edits. A field commits when it loses the focus,
// so an action whose control does not take the focus has to settle the field first:
//
//     onClicked: { Eingabefokus.verwerfen(editor); editor.stand.fahrzeugHinzufuegen() }
//
// Each looks for the field inside `bereich` (an item and everything below it, in the visual tree of its
// window) and answers whether it found one.

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class ZahlFeldLogik;

class Eingabefokus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit Eingabefokus(QObject* eltern = nullptr) : QObject(eltern) {}

    // Drops the typed text: the field shows its stored value again and gives up the focus.
    Q_INVOKABLE static bool verwerfen(QQuickItem* bereich);
    // Commits the typed text as it reads now, and the field gives up the focus, so it shows the stored value
    // from then on (in a new unit, say).
    Q_INVOKABLE static bool abschliessen(QQuickItem* bereich);

    // The behaviour of the number field inside `bereich` that holds the keyboard focus; null when the focus
    // is elsewhere or in another kind of control.
    static ZahlFeldLogik* feldMitFokus(QQuickItem* bereich);
};

} // namespace TovaroApp
