import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A label row: the title dimmed, a flexible space of at least 8 points, then the content.
RowLayout {
    // Already translated by the caller.
    property string titel
    default property alias inhalt: ablage.data

    Label {
        text: parent.titel
        opacity: 0.6
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 8
    }
    Row {
        id: ablage
    }
}
