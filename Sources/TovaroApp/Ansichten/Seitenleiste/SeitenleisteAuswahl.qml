import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The selected piece of the shown load: its name and number, size, weight, position, loading step and stop,
// the buttons that move it by 50 mm or turn it (hidden during a run and in the comparison), and the button
// that opens its packed pallet. A zero-height anchor above the group is where the sidebar scrolls to. Takes
// no space without a selected piece.
Column {
    id: auswahl

    // The sidebar's texts (SeitenleisteDaten).
    property SeitenleisteDaten daten: null

    visible: daten !== null && daten.auswahlSichtbar

    Item {
        objectName: "auswahl-anker"
        width: auswahl.width
        height: 0
    }

    SeitenleisteGruppe {
        id: gruppe

        objectName: "auswahl"
        Accessible.name: titel
        width: auswahl.width
        titel: qsTr("Gewähltes Stück")

        ColumnLayout {
            width: gruppe.availableWidth
            spacing: 4

            Label {
                objectName: "auswahl-name"
                Layout.fillWidth: true
                text: auswahl.daten !== null ? auswahl.daten.auswahlUeberschrift : ""
                font.bold: true
                elide: Text.ElideRight
            }
            Zeile {
                titel: qsTr("Masse")
                Label { text: auswahl.daten !== null ? auswahl.daten.auswahlMasse : "" }
            }
            Zeile {
                titel: qsTr("Gewicht")
                Label { text: auswahl.daten !== null ? auswahl.daten.auswahlGewicht : "" }
            }
            Zeile {
                titel: qsTr("Position")
                Label { text: auswahl.daten !== null ? auswahl.daten.auswahlPosition : "" }
            }
            Zeile {
                titel: qsTr("Ladeschritt")
                Label { text: auswahl.daten !== null ? auswahl.daten.auswahlLadeschritt : "" }
            }
            Zeile {
                titel: qsTr("Abladestelle")
                Label { text: auswahl.daten !== null ? auswahl.daten.auswahlAbladestelle : "" }
            }

            // The move buttons: never disabled, hidden instead while a move would not apply.
            RowLayout {
                objectName: "kiste-knoepfe"
                visible: auswahl.daten !== null && auswahl.daten.knoepfeSichtbar
                spacing: 4

                Repeater {
                    model: [
                        { symbol: "arrow.up", hilfe: qsTr("50 mm zur Stirnwand"), kennung: "kiste-vor", dx: -50, dy: 0, dz: 0, drehen: false },
                        { symbol: "arrow.down", hilfe: qsTr("50 mm zur Tür"), kennung: "kiste-zurueck", dx: 50, dy: 0, dz: 0, drehen: false },
                        { symbol: "arrow.left", hilfe: qsTr("50 mm nach links"), kennung: "kiste-links", dx: 0, dy: -50, dz: 0, drehen: false },
                        { symbol: "arrow.right", hilfe: qsTr("50 mm nach rechts"), kennung: "kiste-rechts", dx: 0, dy: 50, dz: 0, drehen: false },
                        { symbol: "arrow.up.to.line", hilfe: qsTr("50 mm anheben"), kennung: "kiste-hoch", dx: 0, dy: 0, dz: 50, drehen: false },
                        { symbol: "arrow.down.to.line", hilfe: qsTr("50 mm absenken"), kennung: "kiste-runter", dx: 0, dy: 0, dz: -50, drehen: false },
                        { symbol: "rotate.right", hilfe: qsTr("um die Hochachse drehen"), kennung: "kiste-drehen", dx: 0, dy: 0, dz: 0, drehen: true }
                    ]

                    delegate: ToolButton {
                        required property var modelData
                        objectName: modelData.kennung
                        Accessible.name: modelData.hilfe
                        display: AbstractButton.IconOnly
                        icon.source: Thema.symbol(modelData.symbol)
                        icon.color: Thema.text
                        icon.width: 14
                        icon.height: 14
                        padding: 4
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.hilfe
                        ToolTip.delay: 600
                        onClicked: auswahl.daten.bewegen(modelData.dx, modelData.dy, modelData.dz, modelData.drehen)
                    }
                }
            }

            Button {
                objectName: "palette-ansehen"
                visible: auswahl.daten !== null && auswahl.daten.paletteKnopf !== ""
                text: auswahl.daten !== null ? auswahl.daten.paletteKnopf : ""
                icon.source: Thema.symbol("shippingbox")
                icon.color: Thema.text
                onClicked: auswahl.daten.paletteZeigen()
            }
        }
    }
}
