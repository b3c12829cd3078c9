import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The 3D area of the centre pane: the picture of the shown load with, from back to front, the toolbar
// (colour mode, camera preset, reset), the comparison banner, the test badge and the hint over an empty
// area. It takes the space the other rows leave.
Item {
    id: bereich

    property Arbeitsstand stand: null
    property MitteLogik logik: null

    clip: true

    // The shown load: during a run the latest snapshot, in comparison mode the naive plan, else the stored
    // result; without one the empty load space of the current vehicle.
    LadeBild {
        id: quelle
        stand: bereich.stand
    }
    LadeAnsicht {
        anchors.fill: parent
        bild: quelle.bild
        blick: bereich.stand !== null ? bereich.stand.blick : "schraeg"
        blickZaehler: bereich.stand !== null ? bereich.stand.blickZaehler : 0
        schwenken: bereich.stand !== null && bereich.stand.schwenken
        waehle: kiste => bereich.stand.gewaehlteKiste = kiste
        // The fitted picture stays below the toolbar and its padding.
        obenFrei: leiste.y + leiste.height + 8
    }

    RowLayout {
        id: leiste

        objectName: "werkzeugleiste"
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
            Accessible.description: qsTr("Farbe nach")
            textRole: "text"
            valueRole: "wert"
            // As wide as its longest choice in the language of the run.
            implicitContentWidthPolicy: ComboBox.WidestText
            model: [
                { text: qsTr("Farbe: Pakettyp"), wert: "typ" },
                { text: qsTr("Farbe: Abladestelle"), wert: "abladestelle" }
            ]
            currentIndex: bereich.stand !== null && bereich.stand.farbmodus === "abladestelle" ? 1 : 0
            onActivated: bereich.stand.farbmodus = currentValue
        }
        Segmentwahl {
            kennung: "blick"
            titel: qsTr("Blick")
            Layout.preferredWidth: 170
            optionen: [
                { wert: "schraeg", symbol: "cube", hilfe: qsTr("schräg von hinten oben") },
                { wert: "oben", symbol: "square.split.bottomrightquarter", hilfe: qsTr("von oben") },
                { wert: "seite", symbol: "rectangle.portrait.rotate", hilfe: qsTr("von der Seite") },
                { wert: "hinten", symbol: "door.garage.open", hilfe: qsTr("durch die Tür") }
            ]
            gewaehlt: bereich.stand !== null ? bereich.stand.blick : ""
            waehlen: wert => bereich.stand.blick = wert
        }
        ToolButton {
            objectName: "blick-zuruecksetzen"
            Accessible.name: qsTr("Ansicht zurücksetzen")
            icon.source: Thema.symbol("arrow.counterclockwise")
            // Dimmed like text while disabled.
            icon.color: enabled ? Thema.text : Thema.sekundaer
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Ansicht zurücksetzen")
            onClicked: bereich.stand.blickZaehler = bereich.stand.blickZaehler + 1
        }
    }

    // Below the toolbar, while the naive plan is switched on (also during a run).
    Label {
        objectName: "vergleich-banner"
        visible: bereich.stand !== null && bereich.stand.vergleichEinfach
        x: 8
        y: 44
        leftPadding: 10
        rightPadding: 10
        topPadding: 5
        bottomPadding: 5
        text: bereich.logik !== null ? bereich.logik.vergleichBanner : ""
        font.family: Thema.callout.family
        font.pointSize: Thema.callout.pointSize
        font.bold: true
        color: "black"
        background: Rectangle {
            color: Qt.rgba(Thema.gelb.r, Thema.gelb.g, Thema.gelb.b, 0.85)
            radius: height / 2
        }
    }

    // In test mode, but not during a demonstration.
    Label {
        objectName: "testmodus"
        visible: bereich.logik !== null && bereich.logik.testAbzeichen
        x: 8
        y: 8
        leftPadding: 8
        rightPadding: 8
        topPadding: 3
        bottomPadding: 3
        text: qsTr("Testmodus")
        font.family: Thema.caption.family
        font.pointSize: Thema.caption.pointSize
        font.bold: true
        color: "white"
        background: Rectangle {
            color: Qt.rgba(Thema.orange.r, Thema.orange.g, Thema.orange.b, 0.85)
            radius: height / 2
        }
    }

    // Nothing planned yet and no run going.
    Label {
        objectName: "hinweis-leer"
        visible: bereich.logik !== null && bereich.logik.hinweisZeigen
        anchors.centerIn: parent
        padding: 8
        text: bereich.logik !== null ? bereich.logik.hinweis : ""
        color: Thema.sekundaer
        background: Rectangle {
            color: Thema.material
            radius: Thema.radius
        }
    }
}
