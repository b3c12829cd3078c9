import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The left pane: the entry form, the list of package types with their count, the editor of the selected type
// and the totals. It keeps only the form's texts (Paketformular); everything listed or summed is read from the
// workspace.
Pane {
    id: liste

    // The workspace; null in a bare window.
    required property Arbeitsstand stand

    padding: Thema.abstandGross

    Paketformular {
        id: formular
        stand: liste.stand
        // Ready for the next type.
        onHinzugefuegt: nameFeld.forceActiveFocus()
    }

    GewaehlterTyp {
        id: auswahl
        typen: liste.stand !== null ? liste.stand.typen : null
        typId: liste.stand !== null ? liste.stand.gewaehlterTyp : ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        // ---- the entry form ----
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Paket hinzufügen")
                    font: Thema.headline
                }
                Item { Layout.fillWidth: true }
                Segmentwahl {
                    kennung: "einheit"
                    titel: qsTr("Masse in")
                    Layout.preferredWidth: 120
                    optionen: ["cm", "mm", "in"]
                    gewaehlt: liste.stand !== null ? liste.stand.einheit : ""
                    // A length typed into a number field anywhere in the window (type, vehicle, pallet) is
                    // read in the unit it was typed under: it commits before the unit changes, and the field
                    // then shows the stored length in the new unit. The form's own texts stay as typed.
                    waehlen: wert => {
                        if (liste.stand === null)
                            return
                        Eingabefokus.abschliessen(liste.Window.contentItem)
                        liste.stand.einheit = wert
                    }
                }
            }

            // Return here adds too, as in every field of the form (and nowhere else).
            TextField {
                id: nameFeld
                objectName: "eingabe-name"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                placeholderText: qsTr("Bezeichnung")
                // No limit: Qt's default of 32767 would cut a longer paste without a sign.
                maximumLength: 2147483647
                text: formular.name
                onTextEdited: formular.name = text
                Keys.onReturnPressed: formular.hinzufuegen()
                Keys.onEnterPressed: formular.hinzufuegen()
            }

            RowLayout {
                spacing: 6
                Eingabefeld { titel: qsTr("Länge"); kennung: "eingabe-laenge"; feld: "laenge" }
                Eingabefeld { titel: qsTr("Breite"); kennung: "eingabe-breite"; feld: "breite" }
                Eingabefeld { titel: qsTr("Höhe"); kennung: "eingabe-hoehe"; feld: "hoehe" }
                Label {
                    text: liste.stand !== null ? liste.stand.einheit : ""
                    color: Thema.sekundaer
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Eingabefeld { titel: qsTr("Gewicht kg"); kennung: "eingabe-gewicht"; feld: "gewicht" }
                Eingabefeld { titel: qsTr("Anzahl"); kennung: "eingabe-anzahl"; feld: "anzahl" }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "hinzufuegen"
                    text: qsTr("Hinzufügen")
                    // The prominent button of the form: filled with the selection colour.
                    highlighted: true
                    palette.button: Thema.auswahl
                    palette.buttonText: "#ffffff"
                    onClicked: formular.hinzufuegen()
                    Keys.onReturnPressed: formular.hinzufuegen()
                    Keys.onEnterPressed: formular.hinzufuegen()
                }
            }

            Label {
                objectName: "eingabe-fehler"
                visible: formular.fehler !== ""
                text: formular.fehler
                color: Thema.rot
                font: Thema.caption
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        // ---- header ----
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: qsTr("Ladeliste")
                font: Thema.headline
            }
            Item { Layout.fillWidth: true }
            Label {
                readonly property int typen: liste.stand !== null ? liste.stand.typen.anzahl : 0
                readonly property real stueck: liste.stand !== null ? liste.stand.stueckzahl : 0
                objectName: "ladeliste-anzahl"
                Accessible.name: PaketlisteHilfe.kopfVorgelesen(typen, stueck)
                text: PaketlisteHilfe.kopf(typen, stueck)
                color: Thema.sekundaer
            }
        }

        // ---- the type list ----
        Frame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 140
            padding: 1

            ListView {
                id: typenliste

                // Selects the row at `zeile` (kept inside the list).
                function waehle(zeile) {
                    const typ = liste.stand.typen.typ(Math.max(0, Math.min(count - 1, zeile)))
                    if (typ !== undefined)
                        liste.stand.gewaehlterTyp = typ.id
                }

                objectName: "typenliste"
                Accessible.name: qsTr("Ladeliste")
                Accessible.role: Accessible.List
                anchors.fill: parent
                clip: true
                focus: true
                model: liste.stand !== null ? liste.stand.typen : null
                // The selected row is the current one, so the list scrolls to a selection set elsewhere (after
                // an addition, a CSV import).
                currentIndex: auswahl.zeile
                highlightMoveDuration: 0
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Keys.onUpPressed: waehle(auswahl.zeile < 0 ? count - 1 : auswahl.zeile - 1)
                Keys.onDownPressed: waehle(auswahl.zeile + 1)

                delegate: TypZeile {
                    width: ListView.view.width
                    einheit: liste.stand.einheit
                    gewaehlt: model.id === liste.stand.gewaehlterTyp
                    onClicked: {
                        // The focus first: a number field of the editor commits to its own type before the
                        // editor makes way for the newly selected one.
                        typenliste.forceActiveFocus()
                        liste.stand.gewaehlterTyp = model.id
                    }
                }
            }
        }

        // ---- the editor of the selected type: a fresh one whenever another type is selected ----
        Repeater {
            model: auswahl.vorhanden ? [auswahl.typId] : []
            delegate: TypEditor {
                required property string modelData
                Layout.fillWidth: true
                stand: liste.stand
                typId: modelData
            }
        }

        Label {
            objectName: "summe"
            text: liste.stand !== null ? PaketlisteHilfe.summe(liste.stand.gesamtvolumen, liste.stand.gesamtgewicht)
                                       : PaketlisteHilfe.summe(0, 0)
            font: Thema.caption
            color: Thema.sekundaer
        }
    }

    // A number field of the form: bound to one of the form's texts; Return adds.
    component Eingabefeld: TextField {
        id: eingabefeld

        property string titel
        property string kennung
        property string feld

        objectName: kennung
        Accessible.name: titel
        // 74 wide, or as wide as the title needs, so no placeholder is cut short.
        implicitWidth: Math.max(74, Math.ceil(titelBreite.advanceWidth) + leftPadding + rightPadding)
        placeholderText: titel
        text: formular[feld]
        onTextEdited: formular[feld] = text
        onAccepted: formular.hinzufuegen()

        TextMetrics {
            id: titelBreite
            font: eingabefeld.font
            text: eingabefeld.titel
        }
    }
}
