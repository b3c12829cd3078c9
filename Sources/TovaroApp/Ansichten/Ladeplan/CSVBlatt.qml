import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The CSV column-mapping sheet, made and opened by the window for each table it is to take over (also one
// that replaces the pending import while the sheet shows, which gets a sheet of its own): the user checks the
// guessed column of each package-type field and the length unit, then takes the rows over or cancels. It
// edits only the pending mapping and factor; the conversion and its message belong to `csvUebernehmen`.
// Return takes the rows over and Escape cancels, whichever control of the sheet has the keyboard focus.
// Once the rows are being taken over (or another file read), the mapping, the unit and "Übernehmen" are off
// until that work has ended: the rows are converted with the mapping as it was; "Abbrechen" stops the work
// and closes the sheet. Rows refused for too many pieces leave the sheet open with its mapping.
Blatt {
    id: blatt

    required property Arbeitsstand stand
    // The table never changes while the sheet is open: the window makes the sheet anew for every table, once
    // its rows are in `csvZeilen`.
    readonly property var ersteZellen: stand.csvZeilen.anzahl > 0 ? stand.csvZeilen.zellen(0) : []

    // No read or take-over is going.
    readonly property bool frei: !stand.csvLaeuft

    function uebernehmen() {
        stand.csvUebernehmen()
    }

    offen: stand.csvOffen
    schliessen: () => stand.csvVerwerfen()
    standardButtons: Dialog.NoButton
    // The sheet takes the keyboard while it is open, so its keys act on it alone.
    focus: true
    width: 460
    padding: 20

    // A column picker chosen with the mouse keeps the focus and takes Return for itself, so the key is the
    // sheet's shortcut rather than a key handler of one item. A shortcut outside the topmost popup does not
    // fire: while a picker's list is open, Return chooses its entry.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: blatt.frei
        onActivated: blatt.uebernehmen()
    }

    contentItem: ColumnLayout {
        spacing: 10
        focus: true

        Label {
            text: qsTr("CSV importieren")
            font.family: Thema.titel2.family
            font.pointSize: Thema.titel2.pointSize
            font.bold: true
        }
        Label {
            objectName: "csv-zeilen"
            text: CSVBlattTexte.zeilen(blatt.stand.csvZeilen.anzahl, blatt.stand.csvTrenner)
            color: Thema.sekundaer
        }

        GridLayout {
            enabled: blatt.frei
            columns: 2
            columnSpacing: 12
            rowSpacing: 6

            Repeater {
                model: blatt.stand.csvFelder
                delegate: Label {
                    required property string modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 0
                    text: CSVBlattTexte.feldName(modelData)
                }
            }
            Repeater {
                model: blatt.stand.csvFelder
                delegate: ComboBox {
                    id: spaltenwahl

                    required property string modelData
                    required property int index
                    readonly property var spalte: blatt.stand.csvZuordnung[modelData]

                    objectName: "csv-" + modelData
                    Accessible.name: CSVBlattTexte.feldName(modelData)
                    Layout.row: index
                    Layout.column: 1
                    Layout.preferredWidth: 220
                    // The one list of the nine pickers: "–", then the header cells, each made only as the
                    // picker shows it (a header may hold millions of cells).
                    model: blatt.stand.csvSpalten
                    textRole: "text"
                    valueRole: "spalte"
                    // Follows the list's rows too: the window may make the sheet before the list holds the
                    // header.
                    currentIndex: blatt.stand.csvSpalten.anzahl > 0
                                  ? blatt.stand.csvSpalten.zeileVon(spalte === undefined ? -1 : spalte) : -1
                    onActivated: wahl => blatt.stand.csvSpalteSetzen(modelData, valueAt(wahl))
                    // A letter typed goes to the next entry that starts with it. The picker's own search makes
                    // every entry's text on its way, which in a header of millions of cells holds up the window
                    // for a while at each key; the list finds the entry without. The picker is left to move
                    // there only in its open list, where it alone can highlight another entry, looking no
                    // further than that one.
                    Keys.onPressed: taste => {
                        const zeichen = taste.text.length > 0 ? taste.text.charCodeAt(0) : 0
                        if (zeichen <= 32 || zeichen === 127) // no letter, or a key the picker uses
                            return
                        const offen = spaltenwahl.popup.visible
                        const von = offen ? spaltenwahl.highlightedIndex : spaltenwahl.currentIndex
                        const zeile = blatt.stand.csvSpalten.naechste(taste.text, von + 1)
                        if (offen && zeile >= 0 && zeile !== von)
                            return
                        taste.accepted = true
                        if (!offen && zeile >= 0)
                            spaltenwahl.activated(zeile)
                    }
                }
            }

            Label {
                Layout.row: blatt.stand.csvFelder.length
                Layout.column: 0
                text: qsTr("Masse in")
            }
            Segmentwahl {
                Layout.row: blatt.stand.csvFelder.length
                Layout.column: 1
                Layout.preferredWidth: 220
                kennung: "csv-einheit"
                titel: qsTr("Masse in")
                optionen: CSVBlattTexte.einheiten
                gewaehlt: blatt.stand.csvFaktor
                waehlen: faktor => blatt.stand.csvFaktor = faktor
            }
        }

        Label {
            objectName: "csv-erste-zeile"
            Layout.fillWidth: true
            visible: blatt.stand.csvZeilen.anzahl > 0
            text: CSVBlattTexte.ersteZeile(blatt.ersteZellen)
            font: Thema.caption
            color: Thema.sekundaer
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "csv-abbrechen"
                text: qsTr("Abbrechen")
                onClicked: blatt.stand.csvVerwerfen()
            }
            Button {
                objectName: "csv-uebernehmen"
                text: qsTr("Übernehmen")
                highlighted: true
                enabled: blatt.frei
                onClicked: blatt.uebernehmen()
            }
        }
    }
}
