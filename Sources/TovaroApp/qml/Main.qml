import QtQuick
import QtQuick.Controls

// The one main window: package list on the left, the plan in the centre, the sidebar on the right.
ApplicationWindow {
    id: haupt

    objectName: "haupt"
    title: "Tovaro"
    width: 1360
    height: 820
    minimumWidth: 1180
    minimumHeight: 700
    visible: true

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        Pane {
            objectName: "paketliste"
            Accessible.name: objectName
            SplitView.minimumWidth: 320
            SplitView.preferredWidth: 350
            SplitView.maximumWidth: 480
        }

        Pane {
            objectName: "mitte"
            Accessible.name: objectName
            SplitView.minimumWidth: 520
            SplitView.fillWidth: true
        }

        Pane {
            objectName: "seitenleiste"
            Accessible.name: objectName
            SplitView.minimumWidth: 290
            SplitView.preferredWidth: 320
            SplitView.maximumWidth: 440
        }
    }
}
