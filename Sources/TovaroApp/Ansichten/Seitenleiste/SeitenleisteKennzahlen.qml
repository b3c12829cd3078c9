import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The key figures of the shown load: pieces, volume, weight, loading metres, the centre of gravity and the
// search line of the last finished run. Takes no space without a shown load.
SeitenleisteGruppe {
    id: gruppe

    // The sidebar's texts (SeitenleisteDaten).
    property SeitenleisteDaten daten: null
    // Keeps the search line's place while the line is absent (a move of a piece removes it), so that what
    // stands below does not move up under the pointer.
    property bool suchzeileHalten: false

    readonly property bool mitSuchzeile: daten !== null && daten.kennzahlZeilen.some(z => z.stil === "suche")

    objectName: "kennzahlen"
    Accessible.name: titel
    visible: daten !== null && daten.kennzahlZeilen.length > 0
    titel: qsTr("Kennzahlen")

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 4

        Repeater {
            model: gruppe.daten !== null ? gruppe.daten.kennzahlZeilen : []

            delegate: Loader {
                required property var modelData
                Layout.fillWidth: true
                sourceComponent: modelData.stil === "suche" ? suchzeile : zeile

                Component {
                    id: zeile
                    Zeile {
                        titel: modelData.titel
                        Label {
                            objectName: modelData.kennung
                            text: modelData.text
                            font: modelData.stil === "ziffern" ? Thema.ziffern
                                : modelData.stil === "klein" ? Thema.caption : Thema.grund
                        }
                    }
                }
                Component {
                    id: suchzeile
                    Suchzeile {
                        text: modelData.text
                    }
                }
            }
        }
        // The search line's place, empty.
        Suchzeile {
            visible: gruppe.suchzeileHalten && !gruppe.mitSuchzeile
            Accessible.ignored: true
            text: " "
        }
    }

    // One line always, so its place is one line high whatever it says.
    component Suchzeile: Label {
        Layout.fillWidth: true
        font: Thema.caption
        color: Thema.sekundaer
        elide: Text.ElideRight
    }
}
