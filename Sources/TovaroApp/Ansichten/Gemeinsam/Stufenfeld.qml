import QtQuick
import QtQuick.Controls
import Tovaro

// A stepper for whole numbers: the caller's label, then a "−" and a "+" button. It keeps no value of its own:
// it shows the bound `wert` as it is, also outside the range (a value read from a document is never clamped
// on display), and hands the stepped value to `aendern`. A step stays inside `von` … `bis`; from a value
// outside the range the button towards the range moves to its nearest end, the other button is off, as it is
// at the ends of the range.
Row {
    id: feld

    // The label, made by the caller from the bound value (for instance qsTr("Abladestelle %1").arg(wert)).
    property string text
    // The bound value, a whole number.
    property real wert
    property real von: 0
    property real bis: 100
    property real schritt: 1
    // objectName for UI automation; the buttons carry it with "-minus" and "-plus", the label with "-text".
    property string kennung
    // Takes the new value and stores it; what is shown afterwards is whatever `wert` then is.
    property var aendern: function (neu) {}

    readonly property bool kannWeniger: isNaN(wert) || wert > von
    readonly property bool kannMehr: isNaN(wert) || wert < bis

    // The value one step away in `richtung` (−1 or +1), kept inside the range; a value that is no number steps
    // to the lower end.
    function gestuft(richtung: int): real {
        if (isNaN(wert))
            return von
        return Math.min(bis, Math.max(von, wert + richtung * schritt))
    }

    function stufen(richtung: int) {
        if (richtung < 0 ? kannWeniger : kannMehr)
            aendern(gestuft(richtung))
    }

    objectName: kennung
    spacing: Thema.abstand
    Accessible.role: Accessible.SpinBox
    Accessible.name: text

    Label {
        objectName: feld.kennung + "-text"
        anchors.verticalCenter: parent.verticalCenter
        text: feld.text
        font: Thema.ziffern
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        Knopf {
            objectName: feld.kennung + "-minus"
            Accessible.name: qsTr("weniger")
            icon.source: Thema.symbol("minus")
            enabled: feld.kannWeniger
            onClicked: feld.stufen(-1)
        }
        Knopf {
            objectName: feld.kennung + "-plus"
            Accessible.name: qsTr("mehr")
            icon.source: Thema.symbol("plus")
            enabled: feld.kannMehr
            onClicked: feld.stufen(1)
        }
    }

    // The look of both buttons: small, a symbol only, reached by the tab key but not taking focus on a click.
    component Knopf: Button {
        implicitWidth: 24
        implicitHeight: 22
        padding: 2
        display: AbstractButton.IconOnly
        icon.width: 12
        icon.height: 12
        icon.color: enabled ? Thema.text : Thema.sekundaer
        focusPolicy: Qt.TabFocus
    }
}
