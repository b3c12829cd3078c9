import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The header of the centre pane: "Optimieren", or "Stopp" with the progress while a run is going; the status
// line; the "Vorher/Nachher" switch while a stored result is there and no run is going.
Control {
    id: kopf

    property Arbeitsstand stand: null
    property MitteLogik logik: null
    property Befehle befehle: null

    readonly property bool laeuft: stand !== null && stand.laeuft

    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8

    contentItem: RowLayout {
        spacing: 12

        Button {
            objectName: "optimieren"
            visible: !kopf.laeuft
            highlighted: true
            text: qsTr("Optimieren")
            icon.source: Thema.symbol("sparkles")
            // Dimmed like text while disabled.
            icon.color: enabled ? Thema.text : Thema.sekundaer
            enabled: kopf.logik !== null && kopf.logik.optimierenAn
            // The menu's action, so its shortcut is the only one; its own enabling (no run going) holds here.
            onClicked: if (kopf.befehle !== null) kopf.befehle.optimieren.trigger()
        }
        Button {
            objectName: "stopp"
            visible: kopf.laeuft
            text: qsTr("Stopp")
            icon.source: Thema.symbol("stop.fill")
            // Dimmed like text while disabled.
            icon.color: enabled ? Thema.text : Thema.sekundaer
            onClicked: if (kopf.befehle !== null) kopf.befehle.stopp.trigger()
        }
        ProgressBar {
            objectName: "fortschritt"
            Accessible.name: qsTr("Fortschritt")
            visible: kopf.laeuft
            Layout.preferredWidth: 120
            from: 0
            to: 1
            value: kopf.stand !== null ? kopf.stand.fortschritt : 0
        }
        Label {
            objectName: "status"
            Accessible.name: text
            text: kopf.logik !== null ? kopf.logik.status : ""
            font: Thema.callout
            color: kopf.logik !== null && kopf.logik.statusGruen ? Thema.gruen : Thema.text
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Button {
            objectName: "vergleich"
            visible: kopf.logik !== null && kopf.logik.vergleichZeigen
            checkable: true
            checked: kopf.stand !== null && kopf.stand.vergleichEinfach
            text: qsTr("Vorher/Nachher")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Zeigt die Ladung „einfach hineingestellt“ zum Vergleich")
            onToggled: kopf.stand.vergleichEinfach = checked
        }
    }
}
