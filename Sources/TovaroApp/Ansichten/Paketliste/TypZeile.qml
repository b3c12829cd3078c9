import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// One row of the type list, a delegate of the workspace's types model: the colour swatch, the name with the
// sizes and weight below it, and the count. Screen readers take the row as one element.
ItemDelegate {
    id: zeile

    required property int index
    // The row's roles (name, laenge, breite, hoehe, gewicht, anzahl, anzeigeFarbe, …).
    required property var model
    // The unit the sizes are shown in.
    property string einheit
    property bool gewaehlt: false

    readonly property color schrift: gewaehlt ? palette.highlightedText : palette.text

    objectName: "typ-" + index
    Accessible.name: name.text
    Accessible.description: masse.text + ", " + anzahl.text
    highlighted: gewaehlt
    focusPolicy: Qt.NoFocus
    topPadding: 4
    bottomPadding: 4

    background: Rectangle {
        color: zeile.gewaehlt ? zeile.palette.highlight
                              : zeile.index % 2 === 0 ? zeile.palette.base : zeile.palette.alternateBase
    }

    contentItem: RowLayout {
        spacing: Thema.abstand

        // The colour swatch, on the selected row on a tile of the highlighted text's colour: the highlight may
        // have the swatch's own colour, and the swatch must still show it.
        Rectangle {
            objectName: "typ-farbe"
            implicitWidth: 20
            implicitHeight: 20
            radius: 5
            color: zeile.gewaehlt ? zeile.palette.highlightedText : "transparent"

            Rectangle {
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 3
                color: zeile.model.anzeigeFarbe
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label {
                id: name
                Layout.fillWidth: true
                text: zeile.model.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: zeile.schrift
            }
            Label {
                id: masse
                Layout.fillWidth: true
                text: PaketlisteHilfe.masseUndGewicht(zeile.model.laenge, zeile.model.breite, zeile.model.hoehe,
                                                      zeile.model.gewicht, zeile.einheit)
                elide: Text.ElideRight
                font: Thema.caption
                color: zeile.gewaehlt ? zeile.palette.highlightedText : Thema.sekundaer
            }
        }

        Label {
            id: anzahl
            text: PaketlisteHilfe.anzahlText(zeile.model.anzahl)
            font: Thema.ziffern
            color: zeile.schrift
        }
    }
}
