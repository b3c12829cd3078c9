import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The axle editor of one vehicle: the kind, then for a motor vehicle or a tractor with semitrailer the
// positions and empty loads, the axle counts, the spacing and the flags, the technical limits from the
// vehicle papers, and the legal limits taken over from the legal profile with a button to its sources. It
// never changes the workspace itself: every change goes, as the changed vehicle, to `aendern`.
ColumnLayout {
    id: achsen

    required property Arbeitsstand stand
    // The vehicle as stored (a `fahrzeug`).
    required property var fahrzeug
    // Takes the changed vehicle and stores it; answers whether it was taken.
    property var aendern: function (neu) { return false }

    readonly property var daten: fahrzeug.achsen
    readonly property string art: daten === undefined ? "keine" : daten.art
    readonly property bool sattelzug: art === "sattelzug"

    // A refused entry (undefined) changes nothing.
    function uebergeben(neu) {
        return neu !== undefined && aendern(neu)
    }

    spacing: 6

    // A combo box reports a re-pick of the shown kind too; AchsEingabe.art leaves the vehicle as it is then,
    // so the typed axle data stay.
    WahlZeile {
        readonly property var arten: ["keine", "motorwagen", "sattelzug"]

        titel: qsTr("Achsen")
        kennung: "achsen-art"
        eintraege: [qsTr("ohne Achslast"), qsTr("Motorwagen"), qsTr("Sattelzug")]
        gewaehlt: arten.indexOf(achsen.art)
        waehlen: index => achsen.uebergeben(AchsEingabe.art(achsen.stand, achsen.fahrzeug, arten[index]))
        Layout.fillWidth: true
    }

    ColumnLayout {
        visible: achsen.daten !== undefined
        spacing: 6
        Layout.fillWidth: true

        Hinweis {
            text: qsTr("Positionen in mm ab Stirnwand innen (davor negativ), Lasten in kg")
        }

        // The rows of both kinds in one column, in an order that gives each kind its own: a motor vehicle's
        // axle positions, a semitrailer's king pin, group and tractor, then the empty loads both kinds share.
        FeldZeile { editor: achsen; titel: qsTr("Vorderachse"); feld: "vorderachse"; kennung: "achse-vorne-pos"; nurMotorwagen: true }
        FeldZeile { editor: achsen; titel: qsTr("Hinterachse(n), Mitte"); feld: "hinterachse"; kennung: "achse-hinten-pos"; nurMotorwagen: true }
        FeldZeile { editor: achsen; titel: qsTr("Königszapfen"); feld: "koenigszapfen"; kennung: "achse-zapfen-pos"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("Aggregat Auflieger, Mitte"); feld: "aggregat"; kennung: "achse-aggregat-pos"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("Radstand Zugmaschine"); feld: "radstand"; kennung: "achse-radstand"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("Sattelvormass"); feld: "sattelvormass"; kennung: "achse-sattelvormass"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("leer Königszapfen"); feld: "leerZapfen"; kennung: "achse-leer-zapfen"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("leer Aggregat"); feld: "leerAggregat"; kennung: "achse-leer-aggregat"; nurSattelzug: true }
        FeldZeile { editor: achsen; titel: qsTr("leer Vorderachse"); feld: "leerVorne"; kennung: "achse-leer-vorne" }
        FeldZeile {
            editor: achsen
            titel: achsen.sattelzug ? qsTr("leer Antriebsachse") : qsTr("leer Hinterachse(n)")
            feld: "leerHinten"
            kennung: "achse-leer-hinten"
        }
        Stufenfeld {
            visible: !achsen.sattelzug
            kennung: "achsen-hinten"
            text: qsTr("Hinterachsen: %1").arg(achsen.daten?.achsenHinten ?? 0)
            wert: achsen.daten?.achsenHinten ?? 1
            von: 1
            bis: 3
            aendern: n => achsen.uebergeben(AchsEingabe.achsenHinten(achsen.stand, achsen.fahrzeug, n))
        }
        Stufenfeld {
            visible: achsen.sattelzug
            kennung: "achsen-aggregat"
            text: qsTr("Achsen Auflieger: %1").arg(achsen.daten?.achsenAggregat ?? 0)
            wert: achsen.daten?.achsenAggregat ?? 3
            von: 1
            bis: 3
            aendern: n => achsen.uebergeben(AchsEingabe.achsenAggregat(achsen.stand, achsen.fahrzeug, n))
        }
        // The spacing of the axles within the group of two or more: the rear axles of a motor vehicle, the
        // semitrailer's axles; 1310 mm stands in while none is stored.
        Zeile {
            titel: qsTr("Achsabstand mm")
            visible: (achsen.sattelzug ? achsen.daten?.achsenAggregat : achsen.daten?.achsenHinten) >= 2
            Layout.fillWidth: true

            ZahlFeld {
                titel: "1310"
                kennung: "achsabstand"
                text: achsen.daten?.achsabstand === undefined ? "1310" : String(achsen.daten.achsabstand)
                uebernehmen: t => achsen.uebergeben(AchsEingabe.achsabstand(achsen.stand, achsen.fahrzeug, t))
            }
        }
        Ankreuzfeld {
            objectName: "luftfederung"
            Layout.fillWidth: true
            visible: !achsen.sattelzug && achsen.daten?.achsenHinten === 2
            text: qsTr("Doppelbereifung und Luftfederung (26 t)")
            checked: achsen.daten?.luftfederung === true
            onToggled: {
                achsen.uebergeben(AchsEingabe.luftfederung(achsen.stand, achsen.fahrzeug, checked))
                checked = Qt.binding(() => achsen.daten?.luftfederung === true)
            }
        }

        Hinweis {
            text: qsTr("Technische Höchstlasten (Fahrzeugausweis), leer = keine Angabe")
        }
        GrenzZeile { editor: achsen; titel: qsTr("vorne"); grenze: "vorne"; kennung: "grenze-vorne" }
        GrenzZeile {
            editor: achsen
            titel: achsen.sattelzug ? qsTr("Antriebsachse") : qsTr("Hinterachse(n)")
            grenze: "hinten"
            kennung: "grenze-hinten"
        }
        GrenzZeile { editor: achsen; titel: qsTr("Aggregat"); grenze: "aggregat"; kennung: "grenze-aggregat"; visible: achsen.sattelzug }
        GrenzZeile { editor: achsen; titel: qsTr("Sattellast"); grenze: "sattellast"; kennung: "grenze-sattellast"; visible: achsen.sattelzug }
        Ankreuzfeld {
            objectName: "kombiniert"
            Layout.fillWidth: true
            visible: achsen.sattelzug
            text: qsTr("kombinierter Verkehr (44 t)")
            checked: achsen.daten?.kombinierterVerkehr === true
            onToggled: {
                achsen.uebergeben(AchsEingabe.kombinierterVerkehr(achsen.stand, achsen.fahrzeug, checked))
                checked = Qt.binding(() => achsen.daten?.kombinierterVerkehr === true)
            }
        }
        GrenzZeile { editor: achsen; titel: qsTr("gesamt"); grenze: "gesamt"; kennung: "grenze-gesamt" }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "achsen-gesetzlich"
                text: AchsEingabe.gesetzlichText(achsen.fahrzeug)
                font: Thema.caption
                color: Thema.sekundaer
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Button {
                objectName: "rechtsprofil"
                text: qsTr("Quellen")
                font: Thema.caption
                onClicked: achsen.stand.rechtsprofilZeigen = true
            }
        }
    }

    component Hinweis: Label {
        font: Thema.caption
        color: Thema.sekundaer
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    // A position or empty-load row of the vehicle's kind.
    component FeldZeile: Zeile {
        id: zeile

        // The axle editor the row belongs to.
        required property var editor
        property string feld
        property string kennung
        property bool nurMotorwagen: false
        property bool nurSattelzug: false

        visible: nurMotorwagen ? !editor.sattelzug : nurSattelzug ? editor.sattelzug : true
        Layout.fillWidth: true

        ZahlFeld {
            titel: "0"
            kennung: zeile.kennung
            text: zeile.editor.daten !== undefined ? Format.zahlText(zeile.editor.daten[zeile.feld]) : ""
            uebernehmen: t => zeile.editor.uebergeben(AchsEingabe.feld(zeile.editor.fahrzeug, zeile.feld, t))
        }
    }

    // A technical-limit row: blank clears the limit.
    component GrenzZeile: Zeile {
        id: zeile

        // The axle editor the row belongs to.
        required property var editor
        property string grenze
        property string kennung
        readonly property var technisch: {
            const d = editor.daten
            if (d === undefined)
                return undefined
            const paar = grenze === "vorne" ? d.grenzeVorne : grenze === "hinten" ? d.grenzeHinten
                       : grenze === "aggregat" ? d.grenzeAggregat : grenze === "sattellast" ? d.grenzeSattellast
                       : d.grenzeGesamt
            return paar.technisch
        }

        Layout.fillWidth: true

        ZahlFeld {
            titel: "–"
            kennung: zeile.kennung
            text: zeile.technisch === undefined ? "" : Format.zahlText(zeile.technisch)
            uebernehmen: t => zeile.editor.uebergeben(AchsEingabe.grenze(zeile.editor.fahrzeug, zeile.grenze, t))
        }
    }
}
