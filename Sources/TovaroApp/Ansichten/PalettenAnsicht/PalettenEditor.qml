import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The group "Palette": the pallet palletized package types are packed on (the project's, else the first
// template) and whether packed pallets may stand on each other. A changed pallet goes whole to the
// workspace, which drops one equal to the pallet in effect.
GroupBox {
    id: editor

    required property Arbeitsstand stand

    readonly property var palette: stand.palette
    readonly property string einheit: stand.einheit

    function feld(name, eingabe) {
        const neu = PalettenEingabe.feld(palette, name, eingabe, einheit)
        return neu !== undefined && stand.paletteAendern(neu)
    }

    title: qsTr("Palette")

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        // The templates, then "eigene"; the first template of the pallet's name is shown, else "eigene".
        // Choosing "eigene" changes nothing.
        WahlZeile {
            readonly property var vorlagen: Kern.palettenvorlagen
            readonly property int vorlage: vorlagen.findIndex(v => v.name === editor.palette.name)

            titel: qsTr("Vorlage")
            kennung: "palette-vorlage"
            eintraege: vorlagen.map(v => v.name).concat([qsTr("eigene")])
            gewaehlt: vorlage >= 0 ? vorlage : vorlagen.length
            waehlen: index => {
                if (index < vorlagen.length)
                    editor.stand.paletteAendern(vorlagen[index])
            }
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 4
            ZahlFeld {
                titel: qsTr("L")
                kennung: "palette-laenge"
                breite: 60
                text: Format.laenge(editor.palette.laenge, editor.einheit)
                uebernehmen: t => editor.feld("laenge", t)
            }
            ZahlFeld {
                titel: qsTr("B")
                kennung: "palette-breite"
                breite: 60
                text: Format.laenge(editor.palette.breite, editor.einheit)
                uebernehmen: t => editor.feld("breite", t)
            }
            Label {
                text: editor.einheit
                color: Thema.sekundaer
            }
        }
        Zeile {
            titel: qsTr("max. Gesamthöhe")
            Layout.fillWidth: true
            ZahlFeld {
                titel: qsTr("H")
                kennung: "palette-maxhoehe"
                breite: 70
                text: Format.laenge(editor.palette.maxHoehe, editor.einheit)
                uebernehmen: t => editor.feld("maxHoehe", t)
            }
        }
        Zeile {
            titel: qsTr("max. Zuladung kg")
            Layout.fillWidth: true
            ZahlFeld {
                titel: qsTr("kg")
                kennung: "palette-maxgewicht"
                breite: 70
                text: Format.zahlText(editor.palette.maxGewicht)
                uebernehmen: t => editor.feld("maxGewicht", t)
            }
        }
        Zeile {
            titel: qsTr("Überstand je Seite")
            Layout.fillWidth: true
            ZahlFeld {
                titel: "0"
                kennung: "palette-ueberstand"
                breite: 70
                text: Format.laenge(editor.palette.ueberstand, editor.einheit)
                uebernehmen: t => editor.feld("ueberstand", t)
            }
        }
        Ankreuzfeld {
            objectName: "palette-verbund"
            Layout.fillWidth: true
            text: qsTr("Verbund (jede zweite Lage gedreht)")
            checked: editor.palette.verbund
            onToggled: {
                const p = editor.stand.paletteKopie()
                p.verbund = checked
                editor.stand.paletteAendern(p)
                checked = Qt.binding(() => editor.palette.verbund)
            }
        }
        Ankreuzfeld {
            objectName: "palette-stapelbar"
            Layout.fillWidth: true
            text: qsTr("Paletten stapelbar")
            checked: editor.stand.palettenStapelbar
            onToggled: {
                editor.stand.palettenStapelbarAendern(checked)
                checked = Qt.binding(() => editor.stand.palettenStapelbar)
            }
        }
        Label {
            visible: editor.palette.quelle !== undefined
            text: editor.palette.quelle ?? ""
            font: Thema.caption
            color: Thema.sekundaer
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
