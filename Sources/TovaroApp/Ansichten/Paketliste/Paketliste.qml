import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The left pane: the entry form, the list of package types with their count, the editor of the selected type
// and the totals. It keeps only the form's texts (Paketformular); everything listed or summed is read from the
// workspace.
Pane {
    id: liste

    // The workspace; null in a bare window.
    property QtObject stand: null

    // The selected type's entry of the list, or null.
    readonly property var gewaehlt: {
        if (stand === null || stand.gewaehlterTyp === "")
            return null
        const typen = stand.typen
        for (let i = 0; i < typen.length; ++i)
            if (typen[i].id === stand.gewaehlterTyp)
                return typen[i]
        return null
    }

    padding: 12

    Paketformular {
        id: formular
        stand: liste.stand
        onHinzugefuegt: nameFeld.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        // ---- the entry form ----
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Paket hinzufügen")
                    font: Thema.headline
                }
                Item { Layout.fillWidth: true }
                Segmentwahl {
                    kennung: "einheit"
                    titel: qsTr("Masse in")
                    Layout.preferredWidth: 120
                    optionen: ["cm", "mm", "in"]
                    gewaehlt: liste.stand !== null ? liste.stand.einheit : ""
                    waehlen: wert => { if (liste.stand !== null) liste.stand.einheit = wert }
                }
            }

            TextField {
                id: nameFeld
                objectName: "eingabe-name"
                Accessible.name: objectName
                Layout.fillWidth: true
                placeholderText: qsTr("Bezeichnung")
                text: formular.name
                onTextEdited: formular.name = text
                Keys.onReturnPressed: formular.hinzufuegen()
                Keys.onEnterPressed: formular.hinzufuegen()
            }

            RowLayout {
                spacing: 6
                Eingabefeld { titel: qsTr("Länge"); kennung: "eingabe-laenge"; feld: "laenge" }
                Eingabefeld { titel: qsTr("Breite"); kennung: "eingabe-breite"; feld: "breite" }
                Eingabefeld { titel: qsTr("Höhe"); kennung: "eingabe-hoehe"; feld: "hoehe" }
                Label {
                    text: liste.stand !== null ? liste.stand.einheit : ""
                    color: Thema.sekundaer
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Eingabefeld { titel: qsTr("Gewicht kg"); kennung: "eingabe-gewicht"; feld: "gewicht" }
                Eingabefeld { titel: qsTr("Anzahl"); kennung: "eingabe-anzahl"; feld: "anzahl" }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "hinzufuegen"
                    Accessible.name: objectName
                    text: qsTr("Hinzufügen")
                    highlighted: true
                    onClicked: formular.hinzufuegen()
                    Keys.onReturnPressed: formular.hinzufuegen()
                    Keys.onEnterPressed: formular.hinzufuegen()
                }
            }

            Label {
                objectName: "eingabe-fehler"
                Accessible.name: objectName
                visible: formular.fehler !== ""
                text: formular.fehler
                color: Thema.rot
                font: Thema.caption
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }

        MenuSeparator { Layout.fillWidth: true; padding: 0 }

        // ---- header ----
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: qsTr("Ladeliste")
                font: Thema.headline
            }
            Item { Layout.fillWidth: true }
            Label {
                readonly property int typen: liste.stand !== null ? liste.stand.typen.length : 0
                readonly property int stueck: liste.stand !== null ? liste.stand.stueckzahl : 0
                objectName: "ladeliste-anzahl"
                text: PaketlisteHilfe.kopf(typen, stueck)
                Accessible.name: PaketlisteHilfe.kopfVorgelesen(typen, stueck)
                color: Thema.sekundaer
            }
        }

        // ---- the type list ----
        Frame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 140
            padding: 1

            ListView {
                id: typenliste
                objectName: "typenliste"
                Accessible.name: objectName
                anchors.fill: parent
                clip: true
                model: liste.stand !== null ? liste.stand.typen : []
                ScrollBar.vertical: ScrollBar {}
                delegate: TypZeile {
                    required property int index
                    required property var modelData
                    width: ListView.view.width
                    position: index
                    typ: modelData
                    einheit: liste.stand.einheit
                    gewaehlt: modelData.id === liste.stand.gewaehlterTyp
                    onGeklickt: liste.stand.gewaehlterTyp = modelData.id
                }
            }
        }

        // ---- the editor of the selected type: a fresh one for each type ----
        Loader {
            Layout.fillWidth: true
            active: liste.gewaehlt !== null
            visible: active
            sourceComponent: Component {
                TypEditor {
                    stand: liste.stand
                    typ: liste.gewaehlt
                }
            }
        }

        Label {
            objectName: "summe"
            Accessible.name: objectName
            text: liste.stand !== null ? PaketlisteHilfe.summe(liste.stand.gesamtvolumen, liste.stand.gesamtgewicht)
                                       : PaketlisteHilfe.summe(0, 0)
            font: Thema.caption
            color: Thema.sekundaer
        }
    }

    // A number field of the form: bound to one of the form's texts; Return adds.
    component Eingabefeld: TextField {
        id: eingabefeld

        property string titel
        property string kennung
        property string feld

        objectName: kennung
        Accessible.name: kennung
        // 74 wide, or as wide as the title needs, so no placeholder is cut short.
        implicitWidth: Math.max(74, Math.ceil(titelBreite.advanceWidth) + leftPadding + rightPadding)
        placeholderText: titel
        text: formular[feld]
        onTextEdited: formular[feld] = text
        onAccepted: formular.hinzufuegen()

        TextMetrics {
            id: titelBreite
            font: eingabefeld.font
            text: eingabefeld.titel
        }
    }
}
