import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The editor of the selected package type. It keeps no copy of its own: each control shows a field of `typ`,
// and each accepted change hands a copy of `typ` with that one field replaced to the workspace, which drops it
// when nothing changed.
GroupBox {
    id: editor

    property QtObject stand: null
    // The selected type's entry as stored.
    property var typ

    title: qsTr("Gewählter Typ")

    // A copy of the stored type with one field replaced, handed to the workspace.
    function aendern(feld, wert) {
        const kopie = Object.assign({}, typ)
        kopie[feld] = wert
        stand.typAendern(kopie)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 6

        TextField {
            objectName: "typ-name"
            Accessible.name: objectName
            Layout.fillWidth: true
            placeholderText: qsTr("Bezeichnung")
            text: editor.typ.name
            onTextEdited: editor.aendern("name", text)
        }

        RowLayout {
            spacing: 4
            Laengenfeld { titel: qsTr("L"); kennung: "typ-laenge"; feld: "laenge" }
            Laengenfeld { titel: qsTr("B"); kennung: "typ-breite"; feld: "breite" }
            Laengenfeld { titel: qsTr("H"); kennung: "typ-hoehe"; feld: "hoehe" }
            Label { text: editor.stand.einheit; color: Thema.sekundaer }
        }

        RowLayout {
            spacing: 4
            Label { text: qsTr("Gewicht"); color: Thema.sekundaer }
            ZahlFeld {
                titel: qsTr("kg"); kennung: "typ-gewicht"; breite: 70
                text: String(editor.typ.gewicht)
                uebernehmen: t => {
                    const kg = PaketlisteHilfe.gewicht(t)
                    if (kg === undefined)
                        return false
                    editor.aendern("gewicht", kg)
                    return true
                }
            }
            Label { text: qsTr("Anzahl"); color: Thema.sekundaer }
            ZahlFeld {
                titel: qsTr("Anzahl"); kennung: "typ-anzahl"; breite: 56
                text: String(editor.typ.anzahl)
                uebernehmen: t => {
                    const n = PaketlisteHilfe.anzahl(t)
                    if (n === undefined)
                        return false
                    editor.aendern("anzahl", n)
                    return true
                }
            }
        }

        ComboBox {
            objectName: "typ-drehung"
            Accessible.name: qsTr("Drehen")
            Layout.fillWidth: true
            readonly property var werte: ["keine", "hochachse", "alle"]
            model: [qsTr("nicht drehen"), qsTr("um die Hochachse"), qsTr("beliebig, auch kippen")]
            currentIndex: werte.indexOf(editor.typ.drehung)
            onActivated: index => editor.aendern("drehung", werte[index])
        }

        RowLayout {
            Schalter { text: qsTr("stapelbar"); kennung: "typ-stapelbar"; feld: "stapelbar" }
            Schalter { text: qsTr("nur Boden"); kennung: "typ-nurboden"; feld: "nurBoden" }
            Schalter {
                text: qsTr("palettieren"); kennung: "typ-palettieren"; feld: "palettieren"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Zuerst auf Paletten packen, dann die Paletten laden")
            }
        }

        RowLayout {
            spacing: 4
            Label { text: qsTr("max. Auflast"); color: Thema.sekundaer }
            ZahlFeld {
                titel: qsTr("unbegrenzt"); kennung: "typ-auflast"; breite: 80
                text: editor.typ.maxAuflast !== undefined ? String(editor.typ.maxAuflast) : ""
                uebernehmen: t => {
                    const kg = PaketlisteHilfe.auflast(t)
                    if (kg === undefined)
                        return false
                    editor.aendern("maxAuflast", kg)
                    return true
                }
            }
            Label { text: qsTr("kg"); color: Thema.sekundaer }
        }

        RowLayout {
            Stufenfeld {
                kennung: "typ-abladestelle"
                text: PaketlisteHilfe.abladestelle(editor.typ.abladestelle)
                wert: editor.typ.abladestelle
                von: 1
                bis: 9
                aendern: neu => editor.aendern("abladestelle", neu)
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "typ-loeschen"
                Accessible.name: objectName
                text: qsTr("Löschen")
                icon.source: Thema.symbol("trash")
                icon.color: Thema.rot
                palette.buttonText: Thema.rot
                onClicked: editor.stand.typLoeschen(editor.typ.id)
            }
        }
    }

    component Laengenfeld: ZahlFeld {
        property string feld
        breite: 62
        text: PaketlisteHilfe.laengeText(editor.typ[feld], editor.stand.einheit)
        uebernehmen: t => {
            const mm = PaketlisteHilfe.laenge(t, editor.stand.einheit)
            if (mm === undefined)
                return false
            editor.aendern(feld, mm)
            return true
        }
    }

    component Schalter: CheckBox {
        property string kennung
        property string feld
        objectName: kennung
        Accessible.name: kennung
        checked: editor.typ[feld]
        onToggled: editor.aendern(feld, checked)
    }
}
