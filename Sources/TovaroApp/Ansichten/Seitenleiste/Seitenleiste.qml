import QtQuick
import QtQuick.Controls
import Tovaro

// The right-hand column of the main window: the editors of the vehicle, the rules and the pallet settings
// above the result groups of the shown load, in one scrolling column. It scrolls itself, over 1.2 s easing in
// and out, to the selected piece when one is chosen in the 3D view, and to the group the workspace's scroll
// target names (the demonstration sets it); neither reacts to the value it starts with.
ScrollView {
    id: leiste

    // The workspace.
    required property Arbeitsstand stand

    // The texts of the result groups about the shown load.
    readonly property SeitenleisteDaten daten: SeitenleisteDaten {
        stand: leiste.stand
    }

    // A scroll under way: where it started, the group it goes to, and how far along it is (0 to 1, eased).
    property real rollStart: 0
    property Item rollZiel: null
    property real rollAnteil: 1

    // Brings `ziel` (a group of the column) to the top of the view, as far as the column reaches; nothing for
    // an absent or hidden group. The target position is taken afresh on every step, so a group that has just
    // appeared is reached where the column finally lays it out.
    function rolleZu(ziel) {
        spalte.forceLayout()
        if (ziel === null || !ziel.visible)
            return
        rollen.stop()
        rollStart = leiste.contentItem.contentY
        rollZiel = ziel
        rollen.start()
    }
    function zielY() {
        const unten = Math.max(0, leiste.contentHeight - leiste.height)
        return Math.min(Math.max(0, spalte.y + rollZiel.y), unten)
    }
    // The group a scroll target names (the selected piece's anchor included); null for any other text.
    function anker(ziel) {
        return ziel === "achslast-anker" ? achslast : ziel === "lsva-anker" ? lsva : ziel === "auswahl-anker" ? auswahl : null
    }

    onRollAnteilChanged: if (rollZiel !== null) leiste.contentItem.contentY = rollStart + (zielY() - rollStart) * rollAnteil

    clip: true
    contentWidth: availableWidth
    contentHeight: spalte.height + 2 * Thema.abstandGross
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

    NumberAnimation {
        id: rollen
        target: leiste
        property: "rollAnteil"
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.InOutQuad
    }

    // A new selection or target may show a group that is not laid out yet: the scroll starts once the
    // workspace's change has reached every group.
    Connections {
        target: leiste.stand
        function onGewaehlteKisteChanged() {
            if (leiste.stand.gewaehlteKiste >= 0)
                Qt.callLater(() => leiste.rolleZu(auswahl))
        }
        function onScrollZielChanged() {
            const ziel = leiste.stand.scrollZiel
            if (ziel !== "")
                Qt.callLater(() => leiste.rolleZu(leiste.anker(ziel)))
        }
    }

    Column {
        id: spalte

        x: Thema.abstandGross
        y: Thema.abstandGross
        width: leiste.availableWidth - 2 * Thema.abstandGross
        spacing: Thema.abstandGross

        // The editors first, then the results.
        SeitenleisteEditoren {
            width: spalte.width
            stand: leiste.stand
        }

        // While a piece is selected its move buttons are clicked one after the other: the lines above them
        // that a move takes away or brings (the search line, the axle group's shift button or hint) keep
        // their place, so the buttons stay under the pointer.
        SeitenleisteKennzahlen {
            width: spalte.width
            daten: leiste.daten
            suchzeileHalten: leiste.daten.auswahlSichtbar
        }
        AchslastAnzeige {
            id: achslast
            width: spalte.width
            stand: leiste.stand
            schiebePlatzHalten: leiste.daten.auswahlSichtbar
        }
        SeitenleisteAuswahl {
            id: auswahl
            width: spalte.width
            daten: leiste.daten
        }
        SeitenleisteVerstoesse {
            width: spalte.width
            daten: leiste.daten
        }
        SeitenleistePasstNicht {
            width: spalte.width
            stand: leiste.stand
        }
        WasFehlt {
            width: spalte.width
            stand: leiste.stand
        }
        LSVARechner {
            id: lsva
            width: spalte.width
            stand: leiste.stand
        }
    }
}
