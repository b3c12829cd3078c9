import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The progress of a CSV import that works in the background: a file being read and split (before its
// mapping sheet opens, perhaps over the sheet of the import it replaces) or the rows being taken over (over
// the mapping sheet). Made by the window while
// `stand.csvLaeuft`; it opens only once the work has taken a moment, so a small file does not flash a sheet.
// "Abbrechen" and Escape stop the work: nothing changes, and a pending import stays in its mapping sheet.
Blatt {
    id: blatt

    required property Arbeitsstand stand

    offen: verzoegerung.abgelaufen
    schliessen: () => stand.csvAbbrechen()
    standardButtons: Dialog.NoButton
    focus: true
    width: 360
    padding: 20

    Timer {
        id: verzoegerung

        property bool abgelaufen: false

        interval: 400
        running: true
        onTriggered: abgelaufen = true
    }

    contentItem: ColumnLayout {
        spacing: 10

        Label {
            text: qsTr("CSV importieren")
            font.family: Thema.titel2.family
            font.pointSize: Thema.titel2.pointSize
            font.bold: true
        }
        Label {
            objectName: "csv-fortschritt-text"
            // A file may also be read while a pending import shows its mapping sheet.
            text: blatt.stand.csvUebernahmeLaeuft ? qsTr("Zeilen werden übernommen …")
                                                  : qsTr("Datei wird gelesen …")
            color: Thema.sekundaer
        }
        ProgressBar {
            objectName: "csv-fortschritt"
            Accessible.name: qsTr("Fortschritt")
            Layout.fillWidth: true
            from: 0
            to: 1
            value: blatt.stand.csvFortschritt
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "csv-fortschritt-abbrechen"
                text: qsTr("Abbrechen")
                onClicked: blatt.stand.csvAbbrechen()
            }
        }
    }
}
