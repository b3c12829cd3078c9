import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The Swiss heavy-vehicle fee (LSVA): the distance driven in Switzerland, the fee category and its tariff,
// and what the stored plan costs in fees, with the saving when the naive plan needs more vehicles. Editing
// the settings keeps the stored plan.
SeitenleisteGruppe {
    id: gruppe

    // The workspace.
    required property Arbeitsstand stand

    readonly property LsvaDaten daten: LsvaDaten {
        stand: gruppe.stand
    }

    objectName: "lsva-anker"
    titel: qsTr("LSVA (Schweiz)")

    label: RowLayout {
        x: gruppe.leftPadding
        width: gruppe.availableWidth
        spacing: 6

        Schweizerkreuz {
            groesse: 15
        }
        Label {
            Layout.fillWidth: true
            text: gruppe.titel
            font.bold: true
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 6

        Zeile {
            Layout.fillWidth: true
            titel: qsTr("km in der Schweiz")
            ZahlFeld {
                titel: "0"
                kennung: "lsva-km"
                breite: 80
                text: gruppe.daten.kilometerText
                uebernehmen: eingabe => gruppe.daten.kilometerUebernehmen(eingabe)
            }
        }
        Zeile {
            Layout.fillWidth: true
            titel: qsTr("Abgabekategorie")
            Segmentwahl {
                kennung: "lsva-kategorie"
                titel: qsTr("Abgabekategorie")
                width: 96
                height: 24
                optionen: [{ wert: 1, text: "1" }, { wert: 2, text: "2" }, { wert: 3, text: "3" }]
                gewaehlt: gruppe.daten.kategorie
                waehlen: wert => gruppe.daten.kategorieWaehlen(wert)
            }
        }
        Zeile {
            Layout.fillWidth: true
            titel: qsTr("Tarif Rp/tkm")
            ZahlFeld {
                titel: "0"
                kennung: "lsva-tarif"
                breite: 80
                text: gruppe.daten.tarifText
                uebernehmen: eingabe => gruppe.daten.tarifUebernehmen(eingabe)
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Tarif nach SVAV Art. 8 (SR 641.811), Stand 1. Januar 2026.")
            font: Thema.caption
            color: Thema.sekundaer
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "lsva-ergebnis"
            Layout.fillWidth: true
            visible: gruppe.daten.ergebnisArt === "abgabe"
            text: gruppe.daten.ergebnisText
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "lsva-ersparnis"
            Layout.fillWidth: true
            visible: gruppe.daten.ergebnisArt === "abgabe" && gruppe.daten.ersparnisText !== ""
            text: gruppe.daten.ersparnisText
            font: Thema.callout
            color: Thema.gruen
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: gruppe.daten.ergebnisArt === "hinweis"
            text: gruppe.daten.ergebnisText
            font: Thema.caption
            color: Thema.sekundaer
            wrapMode: Text.Wrap
        }
    }
}
