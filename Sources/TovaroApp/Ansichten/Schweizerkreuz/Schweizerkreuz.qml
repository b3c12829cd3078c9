import QtQuick

// The Swiss cross that marks Swiss legal content: a white cross on a red square with slightly rounded corners,
// drawn on a grid of 32 units per edge, its arms 6 units wide and 20 long, centred. Decoration only: hidden from
// accessibility.
Item {
    id: kreuz

    // Edge length of the square in points.
    property real groesse: 15
    // One of the 32 units of the edge.
    readonly property real einheit: width / 32

    implicitWidth: groesse
    implicitHeight: groesse
    width: groesse
    height: groesse
    Accessible.ignored: true

    Rectangle {
        objectName: "kreuz-grund"
        anchors.fill: parent
        radius: 1.5 * kreuz.einheit
        color: Qt.rgba(1, 0, 0, 1)
        antialiasing: true
    }
    Rectangle {
        objectName: "kreuz-senkrecht"
        x: kreuz.width / 2 - 3 * kreuz.einheit
        y: kreuz.width / 2 - 10 * kreuz.einheit
        width: 6 * kreuz.einheit
        height: 20 * kreuz.einheit
        color: "white"
        antialiasing: true
    }
    Rectangle {
        objectName: "kreuz-waagrecht"
        x: kreuz.width / 2 - 10 * kreuz.einheit
        y: kreuz.width / 2 - 3 * kreuz.einheit
        width: 20 * kreuz.einheit
        height: 6 * kreuz.einheit
        color: "white"
        antialiasing: true
    }
}
