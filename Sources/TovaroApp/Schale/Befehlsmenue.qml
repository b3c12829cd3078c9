import QtQuick
import QtQuick.Controls
import Tovaro

// A menu of the menu bar: its entries show their commands' keyboard shortcuts, it is as wide as its widest
// entry, and Escape closes it as a second click on its title does.
Menu {
    id: menue

    // The bar whose title opens this menu.
    property MenuBar leiste: null

    // Qt 6.4's menu bar stays in its open-menus mode when a menu closes by itself on Escape while the pointer
    // rests on its title: the way to the next title then opens that menu and the click on it closes it
    // again, and a click on the same title does nothing. Closing through the title ends that mode.
    function schliessen() {
        for (let i = 0; leiste !== null && i < leiste.count; ++i) {
            const titel = leiste.itemAt(i) as MenuBarItem
            if (titel !== null && titel.menu === menue && titel.highlighted)
                titel.triggered()
        }
        if (visible)
            close()
    }

    delegate: Befehlseintrag {}
    contentWidth: {
        let breite = 0
        for (let i = 0; i < count; ++i) {
            const eintrag = itemAt(i)
            if (eintrag !== null)
                breite = Math.max(breite, eintrag.implicitWidth)
        }
        return breite
    }

    Shortcut {
        sequence: "Escape"
        enabled: menue.opened
        onActivated: menue.schliessen()
    }
}
