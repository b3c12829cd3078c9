#pragma once

// Finding a QML item by its object name in a window's item tree: the delegates of a ListView or Repeater have
// no QObject parent, so QObject::findChild does not reach them. For window tests and the application's
// benches.

#include <QQuickItem>
#include <QString>

// The first item named `name` at or below `wurzel`, depth first; null when there is none.
inline QQuickItem* elementImBaum(QQuickItem* wurzel, const QString& name) {
    if (wurzel->objectName() == name)
        return wurzel;
    for (QQuickItem* kind : wurzel->childItems())
        if (QQuickItem* gefunden = elementImBaum(kind, name))
            return gefunden;
    return nullptr;
}
