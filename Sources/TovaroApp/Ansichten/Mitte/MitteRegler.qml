import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The loading-order stepper: plays the shown load piece by piece and re-plans the rest from a step. Every
// figure and every write goes through MitteLogik, so "all pieces" never passes through a QML number.
Control {
    id: regler

    property Arbeitsstand stand: null
    property MitteLogik logik: null

    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8

    contentItem: RowLayout {
        spacing: 8

        Label {
            text: qsTr("Ladereihenfolge")
            color: Thema.sekundaer
        }
        ToolButton {
            objectName: "schritt-zurueck"
            Accessible.name: qsTr("ein Stück zurück")
            icon.source: Thema.symbol("chevron.left")
            // Dimmed like text while disabled.
            icon.color: enabled ? Thema.text : Thema.sekundaer
            enabled: regler.logik !== null && regler.logik.zurueckAn
            onClicked: regler.logik.zurueck()
        }
        Slider {
            objectName: "reihenfolge"
            Accessible.name: qsTr("Ladereihenfolge")
            Layout.fillWidth: true
            from: 0
            to: regler.logik !== null ? regler.logik.ende : 1
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: regler.logik !== null ? regler.logik.gezeigt : 0
            enabled: regler.logik !== null && regler.logik.schiebenAn
            onMoved: regler.logik.schieben(value)
        }
        ToolButton {
            objectName: "schritt-vor"
            Accessible.name: qsTr("ein Stück vor")
            icon.source: Thema.symbol("chevron.right")
            // Dimmed like text while disabled.
            icon.color: enabled ? Thema.text : Thema.sekundaer
            enabled: regler.logik !== null && regler.logik.vorAn
            onClicked: regler.logik.vor()
        }
        Button {
            objectName: "neu-ab-hier"
            text: qsTr("Ab hier neu planen")
            flat: true
            enabled: regler.logik !== null && regler.logik.neuAbHierAn
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Die Stücke bis hier bleiben stehen, der Rest dieser Ladung wird neu geplant")
            onClicked: regler.stand.neuAbHier()
        }
        Label {
            objectName: "reihenfolge-zahl"
            Accessible.name: regler.logik !== null ? regler.logik.zahlBeschriftung : ""
            text: regler.logik !== null ? regler.logik.zahl : ""
            font: Thema.ziffern
            horizontalAlignment: Text.AlignRight
            Layout.minimumWidth: 70
        }
    }
}
