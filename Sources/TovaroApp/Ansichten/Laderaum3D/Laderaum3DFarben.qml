pragma Singleton
import QtQuick

// The colours of the 3D pictures that do not come from the load: the one place a theme sets them. The
// pieces take their colours from the package types or unloading stops; the walls, the floor and the vehicle
// model keep their own.
QtObject {
    // Behind the scene; transparent lets the window's background show through.
    property color hintergrund: "transparent"
    // The floor grid and the outlines of the load space and of every piece.
    property color gitter: Qt.rgba(0.35, 0.35, 0.35, 0.8)
    property color kanten: Qt.rgba(0, 0, 0, 0.55)
    // The centre-of-gravity marker.
    property color marke: Qt.rgba(1.0, 0.23, 0.19, 1)
}
