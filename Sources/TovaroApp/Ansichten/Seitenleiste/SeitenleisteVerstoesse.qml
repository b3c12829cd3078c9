import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The rule violations of the shown load: the first eight, then how many more. Takes no space without any
// (there are none during a run and in the comparison).
SeitenleisteGruppe {
    id: gruppe

    // The sidebar's texts (SeitenleisteDaten).
    property SeitenleisteDaten daten: null

    objectName: "verstoesse"
    Accessible.name: titel
    visible: daten !== null && daten.verstossZeilen.length > 0
    titel: daten !== null ? daten.verstoesseTitel : ""
    titelKennung: "verstoesse-titel"
    symbol: "xmark.octagon"
    farbe: Thema.rot

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 2

        Repeater {
            model: gruppe.daten !== null ? gruppe.daten.verstossZeilen : []
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                font: Thema.caption
                wrapMode: Text.Wrap
            }
        }
    }
}
