import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The group "Fahrzeuge": which vehicle to edit, the template menu, the fields of the edited vehicle, the
// source of its figures, and adding and removing vehicles. The edited vehicle is the selected one, else the
// first; every change goes through the workspace's operations.
GroupBox {
    id: editor

    required property Arbeitsstand stand

    title: qsTr("Fahrzeuge")

    FahrzeugAuswahl {
        id: auswahl
        stand: editor.stand
    }

    // The id of the edited vehicle; the field block is built afresh for another vehicle, so half-typed
    // entries never pass from one vehicle to the next.
    readonly property string gezeigteId: auswahl.fahrzeug !== undefined ? auswahl.fahrzeug.id : ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        ComboBox {
            objectName: "fahrzeug-wahl"
            Accessible.description: qsTr("Fahrzeug")
            visible: auswahl.wahlSichtbar
            Layout.fillWidth: true
            model: editor.stand.fahrzeuge
            textRole: "name"
            valueRole: "id"
            // A selection that names no vehicle matches no entry.
            currentIndex: auswahl.gewaehlteZeile
            onActivated: editor.stand.gewaehltesFahrzeug = currentValue
        }

        Button {
            objectName: "fahrzeug-vorlage"
            text: qsTr("Vorlage …")
            icon.source: Thema.symbol("truck.box")
            onClicked: vorlagen.popup(this, 0, height)

            Menu {
                id: vorlagen
                objectName: "fahrzeug-vorlagen"

                // As wide as its widest entry, so no template name is cut off.
                width: {
                    let breite = 200
                    for (let i = 0; i < count; ++i) {
                        const eintrag = itemAt(i)
                        if (eintrag !== null)
                            breite = Math.max(breite, eintrag.implicitWidth)
                    }
                    return breite + leftPadding + rightPadding
                }

                // The sections "Schweiz", "EU", "USA und Kanada", each headed by its title.
                Instantiator {
                    model: auswahl.vorlagenMenue
                    delegate: MenuItem {
                        required property var modelData

                        readonly property bool titel: modelData.titel !== undefined

                        text: titel ? modelData.titel : modelData.text
                        enabled: !titel
                        font.bold: titel
                        onTriggered: editor.stand.vorlageAnwenden(modelData.vorlage)
                    }
                    onObjectAdded: (index, eintrag) => vorlagen.insertItem(index, eintrag)
                    onObjectRemoved: (index, eintrag) => vorlagen.removeItem(eintrag)
                }
            }
        }

        Repeater {
            model: editor.gezeigteId !== "" ? [editor.gezeigteId] : []

            FahrzeugFelder {
                stand: editor.stand
                fahrzeug: auswahl.fahrzeug
                Layout.fillWidth: true
            }
        }

        Label {
            readonly property var quelleText: auswahl.fahrzeug !== undefined ? auswahl.fahrzeug.quelle : undefined

            objectName: "fahrzeug-quelle"
            visible: quelleText !== undefined
            text: qsTr("Masse laut: ") + (quelleText ?? "")
            font: Thema.caption2
            color: Thema.sekundaer
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Layout.fillWidth: true
            ToolTip.visible: hover.hovered
            ToolTip.text: quelleText ?? ""
            ToolTip.delay: 600

            HoverHandler {
                id: hover
            }
        }

        RowLayout {
            Button {
                objectName: "fahrzeug-plus"
                text: qsTr("Fahrzeugtyp")
                icon.source: Thema.symbol("plus")
                onClicked: editor.stand.fahrzeugHinzufuegen()
            }
            Button {
                objectName: "fahrzeug-minus"
                visible: auswahl.entfernenSichtbar
                text: qsTr("Entfernen")
                icon.source: Thema.symbol("minus")
                icon.color: Thema.rot
                palette.buttonText: Thema.rot
                onClicked: editor.stand.fahrzeugLoeschen(editor.stand.gewaehltesFahrzeug)
            }
        }
    }
}
