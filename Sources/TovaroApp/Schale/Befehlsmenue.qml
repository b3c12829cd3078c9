import QtQuick
import QtQuick.Controls
import Tovaro

// A menu of the menu bar: its entries show their commands' keyboard shortcuts, it is as wide as its widest
// entry, and Escape closes it as a second click on its title does.
Menu {
    id: menue

    // The bar whose title opens this menu.
    property MenuBar leiste: null
    // Commands waiting for the menu to close (see nachDemSchliessen).
    property var wartend: []
    // A sheet or the message alert is drawn over the window. The menu closes as it comes up and does not open
    // meanwhile: beneath it the menu stayed drawn but could be neither chosen from nor closed (the sheet takes
    // the clicks and Escape), and its shown entries carry their commands' shortcuts, which a sheet above holds
    // back, so even Ctrl+Q did nothing.
    property bool blattOben: false

    // Runs `befehl` once this menu is no longer drawn: with the menu closed at once, else after it has
    // closed. An entry runs its command before its menu closes, so a command that opens a dialog with an
    // event loop of its own (a file panel, a question) would leave the menu drawn behind the dialog until
    // the dialog ends.
    function nachDemSchliessen(befehl) {
        if (!visible) {
            befehl()
            return
        }
        wartend.push(befehl)
        // Chosen with the pointer on an entry, the menu closes as it would by itself and the bar lets go of
        // its title. A shortcut pressed with the pointer on the title closes it through the title (see
        // schliessen).
        const t = titel()
        if (t !== null && t.hovered)
            schliessen()
        else
            close()
    }
    function ausfuehren() {
        const befehle = wartend
        wartend = []
        for (const befehl of befehle)
            befehl()
    }

    // This menu's title in the bar; null without one.
    function titel(): MenuBarItem {
        for (let i = 0; leiste !== null && i < leiste.count; ++i) {
            const t = leiste.itemAt(i) as MenuBarItem
            if (t !== null && t.menu === menue)
                return t
        }
        return null
    }

    // Qt 6.4's menu bar stays in its open-menus mode when a menu closes by itself on Escape while the pointer
    // rests on its title: the way to the next title then opens that menu and the click on it closes it
    // again, and a click on the same title does nothing. Closing through the title ends that mode.
    function schliessen() {
        const t = titel()
        if (t !== null && t.highlighted)
            t.triggered()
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

    // Once the menu's closing has run its course: the command starts at the next turn of the event loop,
    // outside the menu's own handling of its close.
    onClosed: if (wartend.length > 0) Qt.callLater(ausfuehren)
    onBlattObenChanged: if (blattOben) blattKommt()
    onOpened: if (blattOben) blattKommt()

    // Closes the menu for a sheet: through its title, so the bar leaves its open-menus mode too (else the
    // pointer's way to another title would open that menu once the sheet has gone). Closing so hands the
    // keyboard to the title, away from the sheet, which took it on coming up: it goes back, so Escape and the
    // sheet's other keys act on the sheet. Had the menu itself the keyboard (opened under the sheet), the bar
    // lets go of it.
    function blattKommt() {
        if (!visible)
            return
        const fenster = leiste !== null ? leiste.Window.window : null
        const fokus = fenster !== null ? fenster.activeFocusItem : null
        schliessen()
        if (fokus !== null && fokus.visible)
            fokus.forceActiveFocus()
        else if (leiste !== null)
            leiste.focus = false
    }

    Shortcut {
        sequence: "Escape"
        enabled: menue.opened
        onActivated: menue.schliessen()
    }
}
