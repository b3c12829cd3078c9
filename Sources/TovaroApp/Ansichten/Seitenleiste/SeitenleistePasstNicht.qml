import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The pieces the shown result leaves behind, one line per type and reason. Takes no space when every piece
// was placed.
SeitenleisteGruppe {
    id: gruppe

    // The sidebar's texts (SeitenleisteDaten).
    property SeitenleisteDaten daten: null

    objectName: "passt-nicht"
    Accessible.name: objectName
    visible: daten !== null && daten.passtNichtZeilen.length > 0
    titel: qsTr("Passt nicht")
    symbol: "exclamationmark.triangle"
    farbe: Thema.orange

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 3

        Repeater {
            model: gruppe.daten !== null ? gruppe.daten.passtNichtZeilen : []
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                font: Thema.callout
                wrapMode: Text.Wrap
            }
        }
    }
}
