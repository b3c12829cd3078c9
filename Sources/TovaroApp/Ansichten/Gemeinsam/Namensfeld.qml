import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The name field of an editor: it edits the stored name itself, and every keystroke stores the text at once
// through `aendern`, as a field bound to the name would. A name too long for a field to lay out without
// holding up the window (megabytes from a file, Zeilentext::zeichenImFeld) shows as a line, read only, with
// "Ersetzen" beside it, which empties the field and gives it the focus; the name changes only with the first
// keystroke or paste, and Escape (or Ctrl+Z) or leaving the field untouched shows the stored name again, so a
// click on the button loses nothing. Which form shows is chosen only while the field has no focus, so it
// never changes under the user's typing or pasting: a name pasted too long shows as a line once the field is
// left.
ColumnLayout {
    id: namensfeld

    // objectName of the text field; the button is "<kennung>-ersetzen".
    required property string kennung
    // The placeholder, already translated.
    required property string titel
    // Where the stored name comes from (GewaehlterTyp, FahrzeugName): `name` whole, or as a line shows it when
    // `nameGanz` is false. Both are read from it at once, never through properties of this field, which would
    // take the two changes one after the other.
    required property var quelle
    // Stores a typed name.
    required property var aendern

    // The read-only form.
    property bool gesperrt: false
    // Emptied by "Ersetzen", with nothing typed since: the stored name is still the old one.
    property bool geleert: false

    readonly property bool ganz: quelle.nameGanz

    // The stored name in the form it takes: whole, or as its line, read only.
    function gespeichertZeigen() {
        geleert = false
        gesperrt = !quelle.nameGanz
    }

    function formWaehlen() {
        if (!feld.activeFocus)
            gespeichertZeigen()
    }

    // Whether a key would change the text of a field that can be edited: a printable character typed (with
    // Ctrl a letter is a shortcut, unless Alt comes too, as AltGr does on some systems), deleted, cut or
    // pasted; not Tab, Return, Escape, a cursor key, selecting or copying.
    function aendertText(event) {
        if (event.matches(StandardKey.Paste) || event.matches(StandardKey.Cut) || event.key === Qt.Key_Backspace
                || event.key === Qt.Key_Delete)
            return true
        const strg = (event.modifiers & Qt.ControlModifier) && !(event.modifiers & Qt.AltModifier)
        const c = event.text.length > 0 ? event.text.charCodeAt(0) : 0
        return !strg && c >= 0x20 && c !== 0x7F && !(c >= 0x80 && c < 0xA0)
    }

    spacing: 2
    onGanzChanged: formWaehlen()
    Component.onCompleted: formWaehlen()

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        TextField {
            id: feld

            objectName: namensfeld.kennung
            Accessible.name: namensfeld.titel
            Layout.fillWidth: true
            placeholderText: namensfeld.titel
            readOnly: namensfeld.gesperrt
            // No limit: Qt's default of 32767 would cut a longer paste without a sign.
            maximumLength: 2147483647
            onTextEdited: {
                namensfeld.geleert = false
                namensfeld.aendern(text)
            }
            onActiveFocusChanged: namensfeld.formWaehlen()
            Keys.onPressed: event => {
                // The emptied field's way back: the emptying is all there is to undo.
                if (namensfeld.geleert
                        && (event.key === Qt.Key_Escape || event.matches(StandardKey.Undo))) {
                    namensfeld.gespeichertZeigen()
                    event.accepted = true
                } else if (readOnly && namensfeld.aendertText(event)) {
                    // A key that would change the read-only line says why it does not.
                    ToolTip.show(hinweis.text, 4000)
                }
            }
        }

        // The field shows the stored name; the echo of a keystroke is the text already shown, so the cursor
        // stays. While a name too long to come whole is typed, the field keeps its own text until it is left
        // (the value asks too, since it may be read before `when`).
        Binding {
            target: feld
            property: "text"
            value: namensfeld.quelle.nameGanz || namensfeld.gesperrt ? namensfeld.quelle.name : feld.text
            when: namensfeld.quelle.nameGanz || namensfeld.gesperrt
            restoreMode: Binding.RestoreNone
        }

        Button {
            objectName: namensfeld.kennung + "-ersetzen"
            visible: namensfeld.gesperrt
            text: qsTr("Ersetzen")
            focusPolicy: Qt.TabFocus
            // The field's own text, which the stored name's binding no longer sets: the name changes only with
            // what is typed. Setting the text leaves nothing for the field's own undo to bring back.
            onClicked: {
                namensfeld.gesperrt = false
                namensfeld.geleert = true
                feld.text = ""
                feld.forceActiveFocus()
            }
        }
    }

    Label {
        id: hinweis

        visible: namensfeld.gesperrt
        Layout.fillWidth: true
        text: qsTr("Zu lang zum Bearbeiten; „Ersetzen“ leert den Namen.")
        font: Thema.caption
        color: Thema.sekundaer
        wrapMode: Text.Wrap
    }
}
