/*
 * Finds the focused number field by climbing from the window's focus item through its visual
 * parents, up to and including `bereich`, until one has a `ZahlFeldLogik` as a direct child. Both
 * actions forward to that object.
 */
#include "TovaroApp/Ansichten/Gemeinsam/Eingabefokus.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/Felder.hpp"

#include <QQuickItem>
#include <QQuickWindow>

namespace TovaroApp {

ZahlFeldLogik* Eingabefokus::feldMitFokus(QQuickItem* bereich) {
    if (!bereich || !bereich->window())
        return nullptr;
    QQuickItem* fokus = bereich->window()->activeFocusItem();
    // `isAncestorOf` does not count the item itself, so focus on `bereich` needs its own test.
    if (!fokus || (fokus != bereich && !bereich->isAncestorOf(fokus)))
        return nullptr;
    // ZahlFeld.qml holds its text field and, as a plain child object, its behaviour.
    for (QQuickItem* item = fokus; item; item = item == bereich ? nullptr : item->parentItem())
        if (auto* logik = item->findChild<ZahlFeldLogik*>(QString(), Qt::FindDirectChildrenOnly))
            return logik;
    return nullptr;
}

bool Eingabefokus::verwerfen(QQuickItem* bereich) {
    ZahlFeldLogik* feld = feldMitFokus(bereich);
    if (feld)
        feld->verwerfen();
    return feld != nullptr;
}

bool Eingabefokus::abschliessen(QQuickItem* bereich) {
    ZahlFeldLogik* feld = feldMitFokus(bereich);
    if (feld)
        feld->abschliessen();
    return feld != nullptr;
}

} // namespace TovaroApp
