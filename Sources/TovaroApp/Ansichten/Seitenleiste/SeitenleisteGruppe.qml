import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// One group of the sidebar: a titled frame whose label is a text with an optional symbol, both in the
// label's colour; the content stacks from the leading edge.
GroupBox {
    id: gruppe

    // The title (already translated) and the symbol's name of Symbol.qml ("" for none).
    property string titel
    property string symbol
    property color farbe: Thema.text
    // The label's objectName for UI automation ("" for none).
    property string titelKennung
    // Inner padding of the content.
    property real innenabstand: 4

    padding: innenabstand
    topPadding: label.implicitHeight + innenabstand + 4

    label: RowLayout {
        x: gruppe.leftPadding
        width: gruppe.availableWidth
        spacing: 6

        Symbol {
            visible: gruppe.symbol !== ""
            symbol: gruppe.symbol
            farbe: gruppe.farbe
            groesse: 14
        }
        Label {
            objectName: gruppe.titelKennung
            Layout.fillWidth: true
            text: gruppe.titel
            color: gruppe.farbe
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
