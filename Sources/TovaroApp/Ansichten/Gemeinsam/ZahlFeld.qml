import QtQuick
import QtQuick.Controls
import Tovaro

// The number input field: edits its own copy of the stored value's text and commits it on Return and when it
// loses focus; a rejected text shows the stored value again, without a message. The behaviour is ZahlFeldLogik.
Item {
    id: feld

    // Label and placeholder, already translated by the caller.
    property string titel
    // The stored value, already formatted by the caller (for instance with Format::laenge).
    property string text
    // objectName for UI automation.
    property string kennung
    property real breite: 80
    // Takes the typed text, applies it and answers true, or answers false to reject it.
    property var uebernehmen: function (eingabe) { return false }

    // The given width, or as wide as the placeholder needs, so that no placeholder is cut short.
    implicitWidth: Math.max(breite, Math.ceil(titelBreite.advanceWidth) + eingabeFeld.leftPadding
                                    + eingabeFeld.rightPadding + 2)
    implicitHeight: eingabeFeld.implicitHeight

    ZahlFeldLogik {
        id: logik
        text: feld.text
        uebernehmen: feld.uebernehmen
        fokus: eingabeFeld.activeFocus
        onFokusAbgeben: eingabeFeld.focus = false
    }

    TextMetrics {
        id: titelBreite
        font: eingabeFeld.font
        text: feld.titel
    }

    TextField {
        id: eingabeFeld
        objectName: feld.kennung
        Accessible.name: feld.titel
        anchors.fill: parent
        placeholderText: feld.titel
        horizontalAlignment: TextInput.AlignRight
        text: logik.eingabe
        onTextEdited: logik.eingabe = text
        onAccepted: logik.eingabetaste()
    }
}
