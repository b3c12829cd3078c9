import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The pieces the shown result leaves behind, one line per type and reason. Takes no space when every piece
// was placed.
SeitenleisteGruppe {
    id: gruppe

    // The workspace.
    required property Arbeitsstand stand

    objectName: "passt-nicht"
    Accessible.name: titel
    visible: stand !== null && stand.nichtLadbar.anzahl > 0
    titel: qsTr("Passt nicht")
    symbol: "exclamationmark.triangle"
    farbe: Thema.orange

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 3

        Repeater {
            // One row per type and reason, ordered by the key "<type>-<reason>" as text.
            model: gruppe.stand !== null ? gruppe.stand.nichtLadbar : null
            delegate: Label {
                required property int anzahl
                required property string typName
                required property string grundText
                Layout.fillWidth: true
                text: anzahl + " × " + typName + ": " + grundText
                font: Thema.callout
                wrapMode: Text.Wrap
            }
        }
    }
}
