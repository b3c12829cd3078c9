import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The legal-profile sheet: every value of the Swiss legal profile loaded at start, with its source, status
// and reading date, so the user sees on which figures the axle limits and the fee rest and how sure each is.
// Values not taken from the wording of the law have their source line in orange. It only reads.
Item {
    id: ansicht

    // The workspace.
    required property Arbeitsstand stand
    readonly property bool vorhanden: stand !== null && stand.rechtsprofilVorhanden

    // The close button (also Return) asks the presenting sheet to close.
    signal schliessen()

    implicitWidth: 640
    implicitHeight: 560


    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: ansicht.visible
        onActivated: ansicht.schliessen()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10

        RowLayout {
            spacing: 8
            Schweizerkreuz {
                groesse: 22
            }
            Label {
                text: qsTr("Rechtswerte Schweiz")
                font.pointSize: Thema.titel2.pointSize
                font.bold: true
            }
        }

        Label {
            Layout.fillWidth: true
            visible: ansicht.vorhanden
            text: ansicht.vorhanden ? ansicht.stand.rechtsprofilHinweis : ""
            textFormat: Text.PlainText
            font: Thema.callout
            color: Thema.sekundaer
            wrapMode: Text.Wrap
        }

        ListView {
            objectName: "rechtswerte"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 360
            visible: ansicht.vorhanden
            clip: true
            spacing: 8
            model: ansicht.vorhanden ? ansicht.stand.rechtsprofilWerte : null
            ScrollBar.vertical: ScrollBar {}

            delegate: ColumnLayout {
                required property string titel
                required property var wert
                required property string einheit
                required property string quelle
                required property string status
                required property var gelesen
                width: ListView.view.width - 12
                spacing: 2

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: titel
                        textFormat: Text.PlainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        text: RechtsprofilText.wert(wert, einheit)
                        font: Thema.ziffern
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: RechtsprofilText.quelle(quelle, status, gelesen)
                    textFormat: Text.PlainText
                    font: Thema.caption
                    color: RechtsprofilText.unsicher(status) ? Thema.orange : Thema.sekundaer
                    wrapMode: Text.Wrap
                }
            }
        }

        Label {
            objectName: "rechtsprofil-fehlt"
            Layout.fillWidth: true
            visible: !ansicht.vorhanden
            text: qsTr("Rechtsprofil fehlt im Programm.")
            color: Thema.rot
        }
        Item {
            Layout.fillHeight: true
            visible: !ansicht.vorhanden
        }

        RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "rechtsprofil-zu"
                text: qsTr("Schliessen")
                highlighted: true
                onClicked: ansicht.schliessen()
            }
        }
    }
}
