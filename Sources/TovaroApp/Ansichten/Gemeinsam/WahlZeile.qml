import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// A label row with a pop-up picker: the title dimmed, a flexible space, then the picker, as wide as its
// widest entry while the row has room and narrower (its entries elided) in a narrow sidebar. It keeps no
// choice of its own: it shows entry `gewaehlt` (-1: none) and hands a picked entry's index to `waehlen`, also
// when that entry is the one shown, and then shows `gewaehlt` again, whatever the callee did.
RowLayout {
    id: zeile

    // Already translated by the caller; also the picker's accessible name.
    property string titel
    // The picker's objectName, by which UI automation finds it.
    property string kennung
    // The entries' texts, already translated.
    property var eintraege: []
    property int gewaehlt: -1
    property var waehlen: function (index) {}

    Label {
        text: zeile.titel
        opacity: 0.6
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 8
    }
    ComboBox {
        objectName: zeile.kennung
        Accessible.name: zeile.titel
        implicitContentWidthPolicy: ComboBox.WidestText
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        model: zeile.eintraege
        currentIndex: zeile.gewaehlt
        onActivated: index => {
            zeile.waehlen(index)
            currentIndex = Qt.binding(() => zeile.gewaehlt)
        }
    }
}
