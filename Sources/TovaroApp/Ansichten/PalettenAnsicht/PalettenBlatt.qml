import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The packed-pallet sheet, open while the workspace shows a pallet (`gezeigtePalette`): its name, cartons,
// weight and height, how well its layer fills the area bound, and the cartons on the pallet in 3D. It changes
// nothing in the project; a click picks a carton in its own picture. Return closes it, like "Schliessen",
// only while the sheet has the keyboard.
Blatt {
    id: blatt

    required property Arbeitsstand stand
    // The shown pallet (a `gepacktePalette`), undefined while none is shown.
    readonly property var palette: stand.gezeigtePalette
    readonly property var lage: palette !== undefined ? PalettenBlattTexte.lage(palette) : undefined
    // The item's identity: another pallet is another sheet, with nothing picked.
    readonly property string kennung: palette !== undefined ? PalettenBlattTexte.kennung(palette) : ""
    // The picked carton, -1 for none; lost when the sheet closes.
    property int auswahl: -1

    offen: stand.palettenBlattOffen
    schliessen: () => stand.gezeigtePalette = undefined
    standardButtons: Dialog.NoButton
    // The sheet takes the keyboard while it is open, so its keys act on it alone.
    focus: true
    width: 720
    height: 600
    padding: 20

    onKennungChanged: auswahl = -1
    onAboutToShow: auswahl = -1

    PalettenBild {
        id: quelle

        stand: blatt.stand
        auswahl: blatt.auswahl
    }

    contentItem: ColumnLayout {
        spacing: 8
        focus: true

        Keys.onReturnPressed: blatt.close()
        Keys.onEnterPressed: blatt.close()

        Label {
            objectName: "palette-titel"
            text: blatt.palette !== undefined ? blatt.palette.bezeichnung : ""
            font.family: Thema.titel2.family
            font.pointSize: Thema.grundgroesse * 1.15
            font.bold: true
        }
        Label {
            objectName: "palette-info"
            text: blatt.palette !== undefined ? PalettenBlattTexte.info(blatt.palette, blatt.stand.einheit) : ""
            color: Thema.sekundaer
        }
        Label {
            objectName: "palette-lage"
            visible: blatt.lage !== undefined
            text: blatt.lage !== undefined ? blatt.lage.text : ""
            color: blatt.lage !== undefined && blatt.lage.bewiesen ? Thema.gruen : Thema.text
        }
        LadeAnsicht {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 380
            bild: quelle.bild
            waehle: kiste => blatt.auswahl = kiste
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "palette-schliessen"
                text: qsTr("Schliessen")
                highlighted: true
                onClicked: blatt.close()
            }
        }
    }
}
