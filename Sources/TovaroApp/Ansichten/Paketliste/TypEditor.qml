import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The editor of one package type, made afresh for each selected type. It keeps no copy of its own: each
// control shows a field of the stored type, and each accepted change hands a fresh copy of the stored type
// with that one field replaced to the workspace, which drops it when nothing changed.
GroupBox {
    id: editor

    required property Arbeitsstand stand
    // The id of the type this editor was made for.
    required property string typId

    // The type as stored, following every change (undefined once it is gone).
    readonly property var typ: gespeichert.typ
    readonly property bool da: typ !== undefined

    // Stores `wert` in field `feld` of a fresh copy of the stored type (null clears an optional field); true
    // when the type now holds it (false: refused by the workspace, or the type is gone).
    function aendern(feld, wert) {
        const kopie = stand.typen.typMitId(typId)
        if (kopie === undefined)
            return false
        kopie[feld] = wert
        stand.typAendern(kopie)
        const danach = stand.typen.typMitId(typId)
        return danach !== undefined && (danach[feld] ?? null) === wert
    }

    objectName: "typ-editor"
    title: qsTr("Gewählter Typ")
    label: Label {
        x: editor.leftPadding
        width: editor.availableWidth
        text: editor.title
        font: Thema.subheadline
        elide: Text.ElideRight
    }

    GewaehlterTyp {
        id: gespeichert
        typen: editor.stand.typen
        typId: editor.typId
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 6

        // Every keystroke is an edit of the stored name, which comes whole from the selection.
        Namensfeld {
            kennung: "typ-name"
            titel: qsTr("Bezeichnung")
            quelle: gespeichert
            aendern: text => editor.aendern("name", text)
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 4
            Laengenfeld { titel: qsTr("L"); kennung: "typ-laenge"; feld: "laenge" }
            Laengenfeld { titel: qsTr("B"); kennung: "typ-breite"; feld: "breite" }
            Laengenfeld { titel: qsTr("H"); kennung: "typ-hoehe"; feld: "hoehe" }
            Label {
                text: editor.stand.einheit
                color: Thema.sekundaer
            }
        }

        RowLayout {
            spacing: 4
            Label {
                text: qsTr("Gewicht")
                color: Thema.sekundaer
            }
            ZahlFeld {
                titel: qsTr("kg")
                kennung: "typ-gewicht"
                breite: 70
                text: editor.da ? Format.zahlText(editor.typ.gewicht) : ""
                uebernehmen: function (eingabe) {
                    const kg = PaketlisteHilfe.gewicht(eingabe)
                    return kg !== undefined && editor.aendern("gewicht", kg)
                }
            }
            Label {
                text: qsTr("Anzahl")
                color: Thema.sekundaer
            }
            ZahlFeld {
                titel: qsTr("Anzahl")
                kennung: "typ-anzahl"
                breite: 56
                text: editor.da ? String(editor.typ.anzahl) : ""
                uebernehmen: function (eingabe) {
                    const n = PaketlisteHilfe.anzahl(eingabe)
                    return n !== undefined && editor.aendern("anzahl", n)
                }
            }
        }

        RowLayout {
            spacing: 4
            Label {
                text: qsTr("Drehen")
                color: Thema.sekundaer
            }
            ComboBox {
                readonly property var werte: ["keine", "hochachse", "alle"]

                objectName: "typ-drehung"
                Accessible.description: qsTr("Drehen")
                Layout.fillWidth: true
                model: [qsTr("nicht drehen"), qsTr("um die Hochachse"), qsTr("beliebig, auch kippen")]
                currentIndex: editor.da ? werte.indexOf(editor.typ.drehung) : -1
                onActivated: index => editor.aendern("drehung", werte[index])
            }
        }

        RowLayout {
            Schalter { text: qsTr("stapelbar"); kennung: "typ-stapelbar"; feld: "stapelbar" }
            Schalter { text: qsTr("nur Boden"); kennung: "typ-nurboden"; feld: "nurBoden" }
            Schalter {
                text: qsTr("palettieren")
                kennung: "typ-palettieren"
                feld: "palettieren"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Zuerst auf Paletten packen, dann die Paletten laden")
            }
        }

        RowLayout {
            spacing: 4
            Label {
                text: qsTr("max. Auflast")
                color: Thema.sekundaer
            }
            ZahlFeld {
                titel: qsTr("unbegrenzt")
                kennung: "typ-auflast"
                breite: 80
                text: editor.da && editor.typ.maxAuflast !== undefined ? Format.zahlText(editor.typ.maxAuflast) : ""
                // A blank field (null) removes the limit.
                uebernehmen: function (eingabe) {
                    const kg = PaketlisteHilfe.auflast(eingabe)
                    return kg !== undefined && editor.aendern("maxAuflast", kg)
                }
            }
            Label {
                text: qsTr("kg")
                color: Thema.sekundaer
            }
        }

        RowLayout {
            // A stop read from a document outside 1 … 9 shows as it is; a step brings it into the range.
            Stufenfeld {
                kennung: "typ-abladestelle"
                text: editor.da ? PaketlisteHilfe.abladestelle(editor.typ.abladestelle) : ""
                wert: editor.da ? editor.typ.abladestelle : 1
                von: 1
                bis: 9
                aendern: neu => editor.aendern("abladestelle", neu)
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "typ-loeschen"
                text: qsTr("Löschen")
                icon.source: Thema.symbol("trash")
                icon.color: Thema.rot
                palette.buttonText: Thema.rot
                onClicked: editor.stand.typLoeschen(editor.typId)
            }
        }
    }

    // A length in the display unit; committing the shown text unchanged changes nothing.
    component Laengenfeld: ZahlFeld {
        property string feld

        breite: 62
        text: editor.da ? Format.laenge(editor.typ[feld], editor.stand.einheit) : ""
        uebernehmen: function (eingabe) {
            const mm = PaketlisteHilfe.laenge(eingabe, editor.stand.einheit)
            return mm !== undefined && editor.aendern(feld, mm)
        }
    }

    component Schalter: Ankreuzfeld {
        property string kennung
        property string feld

        objectName: kennung
        checked: editor.da && editor.typ[feld]
        // Refused: the stored value shows again.
        onToggled: {
            if (!editor.aendern(feld, checked))
                checked = Qt.binding(() => editor.da && editor.typ[feld])
        }
    }
}
