import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// One row of the type list: the colour swatch, the name with the sizes and weight below it, and the count.
// Read as one element by screen readers.
ItemDelegate {
    id: zeile

    // Position in the project's type list, counted from 0.
    property int position
    // The type's entry: id, name, laenge, breite, hoehe, gewicht, anzahl, farbe.
    property var typ
    property string einheit
    property bool gewaehlt: false

    signal geklickt()

    objectName: "typ-" + position
    Accessible.name: typ.name + ", " + masse.text + ", " + anzahl.text
    highlighted: gewaehlt
    onClicked: geklickt()

    background: Rectangle {
        color: zeile.gewaehlt ? zeile.palette.highlight
                              : zeile.position % 2 === 0 ? zeile.palette.base : zeile.palette.alternateBase
    }

    contentItem: RowLayout {
        spacing: 8

        Rectangle {
            implicitWidth: 14
            implicitHeight: 14
            radius: 3
            // Outlined on the selected row, whose highlight may have the swatch's own colour.
            border.width: zeile.gewaehlt ? 1 : 0
            border.color: zeile.palette.highlightedText
            color: PaketlisteHilfe.farbe(zeile.typ.farbe !== undefined ? zeile.typ.farbe : "", zeile.position)
        }

        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            Label {
                text: zeile.typ.name
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                color: zeile.gewaehlt ? zeile.palette.highlightedText : zeile.palette.text
            }
            Label {
                id: masse
                text: PaketlisteHilfe.masseUndGewicht(zeile.typ.laenge, zeile.typ.breite, zeile.typ.hoehe,
                                                      zeile.typ.gewicht, zeile.einheit)
                font: Thema.caption
                color: zeile.gewaehlt ? zeile.palette.highlightedText : Thema.sekundaer
            }
        }

        Label {
            id: anzahl
            text: PaketlisteHilfe.anzahlText(zeile.typ.anzahl)
            font: Thema.ziffern
            color: zeile.gewaehlt ? zeile.palette.highlightedText : zeile.palette.text
        }
    }
}
