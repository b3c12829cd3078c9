import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The group "Fahrzeuge": which vehicle to edit, the template menu, the fields of the edited vehicle, the
// source of its figures, and adding and removing vehicles. The edited vehicle is the selected one, else the
// first; every change goes through the workspace's operations.
//
// The picker, the template button, "Fahrzeugtyp" and "Entfernen" change which vehicle the fields edit, or
// all of its figures at once: a number half typed into a field of the vehicle is dropped before they act,
// never stored into the vehicle they leave. So they take no focus on a click (a field commits when it
// loses the focus) and drop the entry themselves; Tab into them still commits it, as leaving a field does.
GroupBox {
    id: editor

    required property Arbeitsstand stand

    // Drops what a number field of the edited vehicle holds uncommitted.
    function eingabeVerwerfen() {
        Eingabefokus.verwerfen(editor)
    }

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
            focusPolicy: Qt.TabFocus
            model: editor.stand.fahrzeuge
            textRole: "name"
            valueRole: "id"
            // Always the vehicle the fields below edit, also for a selection that names none. The count is
            // read too: rows removed and inserted (a document opened) make the box forget its entry, while
            // the edited row may keep its number.
            currentIndex: count > 0 ? auswahl.zeile : -1
            onActivated: index => {
                editor.eingabeVerwerfen()
                editor.stand.gewaehltesFahrzeug = valueAt(index)
            }
        }

        Button {
            objectName: "fahrzeug-vorlage"
            text: qsTr("Vorlage …")
            icon.source: Thema.symbol("truck.box")
            focusPolicy: Qt.TabFocus
            onClicked: {
                editor.eingabeVerwerfen()
                vorlagen.popup(this, 0, height)
            }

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
                focusPolicy: Qt.TabFocus
                onClicked: {
                    editor.eingabeVerwerfen()
                    editor.stand.fahrzeugHinzufuegen()
                }
            }
            Button {
                objectName: "fahrzeug-minus"
                visible: auswahl.entfernenSichtbar
                text: qsTr("Entfernen")
                icon.source: Thema.symbol("minus")
                icon.color: Thema.rot
                palette.buttonText: Thema.rot
                focusPolicy: Qt.TabFocus
                onClicked: {
                    editor.eingabeVerwerfen()
                    editor.stand.fahrzeugLoeschen(editor.stand.gewaehltesFahrzeug)
                }
            }
        }
    }
}
