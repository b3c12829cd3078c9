import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The group "Regeln": the loading rules of the project and the time budget of the search. A rule change
// hands the whole changed rules to the workspace (which drops rules equal to the stored ones); the time
// budget is a setting and leaves the project and its stored result alone.
GroupBox {
    id: editor

    required property Arbeitsstand stand

    readonly property var regeln: stand.regeln

    // The stored rules with one field changed.
    function setze(feld, wert) {
        const r = stand.regelnKopie()
        r[feld] = wert
        stand.regelnAendern(r)
    }

    title: qsTr("Regeln")

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Ankreuzfeld {
            objectName: "regel-abladestellen"

            Layout.fillWidth: true
            text: qsTr("Abladestellen beachten")
            checked: editor.regeln.abladestellenBeachten
            onToggled: {
                editor.setze("abladestellenBeachten", checked)
                checked = Qt.binding(() => editor.regeln.abladestellenBeachten)
            }
        }
        Ankreuzfeld {
            objectName: "regel-ladbar"
            Layout.fillWidth: true
            text: qsTr("ladbare Reihenfolge")
            checked: editor.regeln.ladbareReihenfolge
            onToggled: {
                editor.setze("ladbareReihenfolge", checked)
                checked = Qt.binding(() => editor.regeln.ladbareReihenfolge)
            }
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Jedes Stück hat beim Einladen freien Weg von der Tür; der Plan ist die Ladeanleitung.")
        }
        Zeile {
            titel: qsTr("Mindestauflage")
            Layout.fillWidth: true
            Stufenfeld {
                readonly property real prozent: RegelEingabe.auflageProzent(editor.regeln.mindestAuflage)
                kennung: "regel-auflage"
                text: prozent + " %"
                wert: prozent
                von: 50
                bis: 100
                schritt: 5
                aendern: n => editor.setze("mindestAuflage", n / 100)
            }
        }
        Zeile {
            titel: qsTr("Zugabe je Stück")
            Layout.fillWidth: true
            Stufenfeld {
                kennung: "regel-zugabe"
                text: editor.regeln.zugabe + " mm"
                wert: editor.regeln.zugabe
                von: 0
                bis: 100
                schritt: 10
                aendern: n => editor.setze("zugabe", n)
            }
        }
        WahlZeile {
            readonly property var faelle: ["ersteVoll", "gleichmaessig"]

            titel: qsTr("Verteilung")
            kennung: "regel-verteilung"
            eintraege: [qsTr("erste Fahrzeuge voll"), qsTr("gleichmässig")]
            gewaehlt: faelle.indexOf(editor.regeln.verteilung)
            waehlen: index => editor.setze("verteilung", faelle[index])
            Layout.fillWidth: true
        }
        Zeile {
            titel: qsTr("Rechenzeit")
            Layout.fillWidth: true
            Stufenfeld {
                kennung: "zeitbudget"
                text: RegelEingabe.zeitbudgetText(editor.stand.zeitbudget)
                wert: editor.stand.zeitbudget
                von: 2
                bis: 120
                schritt: 2
                aendern: n => editor.stand.zeitbudget = n
            }
        }
    }
}
