import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The 3D area of the centre pane: the picture of the shown load with, from back to front, the toolbar
// (colour mode, camera preset, reset), the comparison banner, the test badge and the hint over an empty
// area. It takes the space the other rows leave.
Item {
    id: bereich

    property QtObject stand: null
    property QtObject logik: null

    clip: true

    // Stand-in for the 3D view until it exists.
    Rectangle {
        anchors.fill: parent
        color: palette.base
    }

    RowLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 6

        Item {
            Layout.fillWidth: true
        }
        ComboBox {
            objectName: "farbmodus"
            Accessible.name: objectName
            textRole: "text"
            valueRole: "wert"
            model: [
                { text: qsTr("Farbe: Pakettyp"), wert: "typ" },
                { text: qsTr("Farbe: Abladestelle"), wert: "abladestelle" }
            ]
            currentIndex: bereich.stand !== null && bereich.stand.farbmodus === "abladestelle" ? 1 : 0
            onActivated: bereich.stand.farbmodus = currentValue
        }
        Row {
            objectName: "blick"
            Accessible.name: objectName
            Layout.preferredWidth: 170
            Repeater {
                model: [
                    { wert: "schraeg", hilfe: qsTr("schräg von hinten oben") },
                    { wert: "oben", hilfe: qsTr("von oben") },
                    { wert: "seite", hilfe: qsTr("von der Seite") },
                    { wert: "hinten", hilfe: qsTr("durch die Tür") }
                ]
                ToolButton {
                    required property var modelData
                    width: 170 / 4
                    checkable: true
                    checked: bereich.stand !== null && bereich.stand.blick === modelData.wert
                    text: modelData.wert.charAt(0)
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.hilfe
                    onClicked: bereich.stand.blick = modelData.wert
                }
            }
        }
        ToolButton {
            objectName: "blick-zuruecksetzen"
            Accessible.name: qsTr("Ansicht zurücksetzen")
            text: "↺"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Ansicht zurücksetzen")
            onClicked: bereich.stand.blickZaehler = bereich.stand.blickZaehler + 1
        }
    }

    Label {
        objectName: "vergleich-banner"
        Accessible.name: objectName
        visible: bereich.stand !== null && bereich.stand.vergleichEinfach
        x: 8
        y: 44
        leftPadding: 10
        rightPadding: 10
        topPadding: 5
        bottomPadding: 5
        text: bereich.logik !== null ? bereich.logik.vergleichBanner : ""
        font.bold: true
        color: "black"
        background: Rectangle {
            color: Qt.rgba(1, 0.84, 0, 0.85)
            radius: height / 2
        }
    }

    Label {
        objectName: "testmodus"
        Accessible.name: objectName
        visible: bereich.logik !== null && bereich.logik.testAbzeichen
        x: 8
        y: 8
        leftPadding: 8
        rightPadding: 8
        topPadding: 3
        bottomPadding: 3
        text: qsTr("Testmodus")
        font.bold: true
        font.pixelSize: 11
        color: "white"
        background: Rectangle {
            color: Qt.rgba(1, 0.58, 0, 0.85)
            radius: height / 2
        }
    }

    Label {
        objectName: "hinweis-leer"
        Accessible.name: objectName
        visible: bereich.logik !== null && bereich.logik.hinweisZeigen
        anchors.centerIn: parent
        padding: 8
        text: bereich.logik !== null ? bereich.logik.hinweis : ""
        opacity: 0.7
        background: Rectangle {
            color: palette.window
            radius: 6
        }
    }
}
