import QtQuick
import QtQuick.Controls
import Tovaro

// A segmented picker: a row of equally wide buttons, one per option, of which the one equal to `gewaehlt` is
// shown pressed (none when no option equals it). It keeps no choice of its own: a click on another option
// hands that option's value to `waehlen`; a click on the option already chosen does nothing, so re-picking
// never resets anything.
Item {
    id: wahl

    // The options, each a text (value and label at once) or an object with `wert` and any of `text`, `symbol`
    // (a name of Symbol.qml), `hilfe` (help text shown on hovering) and `kennung` (the segment's identifier).
    property var optionen: []
    // The value of the chosen option.
    property var gewaehlt
    // objectName for UI automation; a segment without its own carries it with "-" and its index.
    property string kennung
    // The hidden label, read by accessibility tools only.
    property string titel
    // Takes the value of a newly chosen option.
    property var waehlen: function (wert) {}

    function option(index: int): var {
        const o = optionen[index]
        return typeof o === "object" && o !== null ? o : { wert: o, text: String(o) }
    }

    function klicken(index: int) {
        const wert = option(index).wert
        if (wert !== gewaehlt)
            waehlen(wert)
    }

    readonly property real segmentBreite: wiederholer.count > 0 ? width / wiederholer.count : 0

    objectName: kennung
    Accessible.role: Accessible.PageTabList
    Accessible.name: titel
    implicitWidth: {
        let breitestes = 0
        for (let i = 0; i < wiederholer.count; ++i) {
            const segment = wiederholer.itemAt(i)
            if (segment !== null)
                breitestes = Math.max(breitestes, segment.implicitWidth)
        }
        return breitestes * wiederholer.count
    }
    implicitHeight: wiederholer.count > 0 && wiederholer.itemAt(0) !== null ? wiederholer.itemAt(0).implicitHeight : 0

    Row {
        Repeater {
            id: wiederholer

            model: wahl.optionen.length

            Button {
                id: segment

                required property int index
                readonly property var eintrag: wahl.option(index)

                objectName: eintrag.kennung !== undefined ? eintrag.kennung : wahl.kennung + "-" + index
                Accessible.name: eintrag.text ?? eintrag.hilfe ?? ""
                Accessible.description: eintrag.text !== undefined ? (eintrag.hilfe ?? "") : ""
                width: wahl.segmentBreite
                height: wahl.height
                implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, 28)
                checked: eintrag.wert === wahl.gewaehlt
                text: eintrag.text ?? ""
                display: eintrag.text !== undefined ? AbstractButton.TextBesideIcon : AbstractButton.IconOnly
                icon.source: Thema.symbol(eintrag.symbol ?? "")
                // The chosen segment is filled with the selection colour, plain to see in both variants.
                readonly property color schrift: checked ? "#ffffff" : enabled ? Thema.text : Thema.sekundaer
                palette.buttonText: schrift
                icon.color: schrift
                background: Rectangle {
                    implicitHeight: 24
                    radius: 2
                    color: segment.checked ? Thema.auswahl : segment.down ? segment.palette.mid : segment.palette.button
                    border.color: segment.checked ? Qt.darker(Thema.auswahl, 1.25) : segment.palette.mid
                }
                focusPolicy: Qt.TabFocus
                ToolTip.visible: hovered && eintrag.hilfe !== undefined
                ToolTip.text: eintrag.hilfe ?? ""
                ToolTip.delay: 600
                onClicked: wahl.klicken(index)
            }
        }
    }
}
