import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// What is missing for the plan to need fewer vehicles: what rides in the last vehicle and, on request, which
// single relaxation of the input would save a vehicle. Shown only after a finished plan that needs more
// vehicles than its lower bound and is not proven optimal.
SeitenleisteGruppe {
    id: gruppe

    // The workspace.
    required property Arbeitsstand stand

    readonly property WasFehltDaten daten: WasFehltDaten {
        stand: gruppe.stand
    }

    visible: gruppe.daten.sichtbar
    titel: qsTr("Was fehlt zum Passen?")

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 5

        Label {
            objectName: "letztes-fahrzeug"
            Layout.fillWidth: true
            visible: gruppe.daten.letztesFahrzeug !== ""
            text: gruppe.daten.letztesFahrzeug
            font: Thema.caption
            wrapMode: Text.Wrap
        }
        BusyIndicator {
            visible: gruppe.daten.bereich === "laeuft"
            running: visible
            implicitWidth: 24
            implicitHeight: 24
        }
        Button {
            objectName: "was-fehlt"
            Accessible.description: ToolTip.text
            visible: gruppe.daten.bereich === "knopf"
            text: qsTr("Lockerungen prüfen")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Rechnet je Pakettyp „stapelbar“ und „beliebig drehen“ sowie 70 % Mindestauflage durch")
            ToolTip.delay: 600
            onClicked: gruppe.stand.wasFehltStarten()
        }
        Label {
            objectName: "lockerungen"
            Layout.fillWidth: true
            visible: gruppe.daten.bereich === "keine"
            text: qsTr("Keine einfache Lockerung spart ein Fahrzeug.")
            font: Thema.callout
            wrapMode: Text.Wrap
        }
        Repeater {
            model: gruppe.daten.bereich === "liste" ? gruppe.daten.zeilen : []
            delegate: Label {
                required property string modelData
                objectName: "lockerungen"
                Layout.fillWidth: true
                text: modelData
                font: Thema.callout
                color: Thema.gruen
                wrapMode: Text.Wrap
            }
        }
    }
}
