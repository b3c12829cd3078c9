import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The rows that edit one vehicle: name, load space, payload, number available, fee weight, access and door,
// wheel arches, the axle editor behind its disclosure, and the cost per trip. Every accepted entry hands the
// changed vehicle to the workspace; a refused one shows the stored value again.
ColumnLayout {
    id: felder

    required property Arbeitsstand stand
    // The vehicle as stored (a `fahrzeug`).
    required property var fahrzeug

    readonly property string einheit: stand.einheit
    readonly property var bogen: fahrzeug.hindernisse.length > 0 ? fahrzeug.hindernisse[0] : undefined
    // The stored name for the name field, whole as long as a field can lay it out.
    readonly property FahrzeugName gespeicherterName: FahrzeugName {
        stand: felder.stand
        fahrzeugId: felder.fahrzeug.id
    }

    // Hands a changed vehicle to the workspace; undefined (a refused entry) changes nothing.
    function aendern(neu) {
        return neu !== undefined && stand.fahrzeugAendern(neu)
    }
    function feld(name, eingabe) {
        return aendern(FahrzeugEingabe.feld(fahrzeug, name, eingabe, stand.einheit))
    }
    function laengeText(mm) {
        return mm === undefined ? "" : Format.laenge(mm, einheit)
    }
    function zahlText(wert) {
        return wert === undefined ? "" : Format.zahlText(wert)
    }

    spacing: 6

    // Every keystroke is stored as typed, into the stored name, which comes whole from C++.
    Namensfeld {
        kennung: "fahrzeug-name"
        titel: qsTr("Name")
        quelle: felder.gespeicherterName
        aendern: text => {
            const f = felder.stand.fahrzeuge.fahrzeugMitId(felder.fahrzeug.id)
            f.name = text
            felder.stand.fahrzeugAendern(f)
        }
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 4
        ZahlFeld {
            titel: qsTr("L")
            kennung: "fahrzeug-laenge"
            breite: 64
            text: felder.laengeText(felder.fahrzeug.laenge)
            uebernehmen: t => felder.feld("laenge", t)
        }
        ZahlFeld {
            titel: qsTr("B")
            kennung: "fahrzeug-breite"
            breite: 58
            text: felder.laengeText(felder.fahrzeug.breite)
            uebernehmen: t => felder.feld("breite", t)
        }
        ZahlFeld {
            titel: qsTr("H")
            kennung: "fahrzeug-hoehe"
            breite: 58
            text: felder.laengeText(felder.fahrzeug.hoehe)
            uebernehmen: t => felder.feld("hoehe", t)
        }
        Label {
            text: felder.einheit
            color: Thema.sekundaer
        }
    }

    Zeile {
        titel: qsTr("Nutzlast kg")
        ZahlFeld {
            titel: qsTr("kg")
            kennung: "fahrzeug-nutzlast"
            text: Format.zahlText(felder.fahrzeug.nutzlast)
            uebernehmen: t => felder.feld("nutzlast", t)
        }
    }
    Zeile {
        titel: qsTr("Anzahl verfügbar")
        ZahlFeld {
            titel: qsTr("beliebig")
            kennung: "fahrzeug-anzahl"
            text: FahrzeugEingabe.anzahlText(felder.fahrzeug)
            uebernehmen: t => felder.feld("anzahlVerfuegbar", t)
        }
    }
    Zeile {
        titel: qsTr("massgebend kg (LSVA)")
        ZahlFeld {
            titel: "–"
            kennung: "fahrzeug-massgebend"
            text: felder.zahlText(felder.fahrzeug.massgebendesGewicht)
            uebernehmen: t => felder.feld("massgebendesGewicht", t)
        }
    }

    Trenner {}

    WahlZeile {
        readonly property var faelle: ["hinten", "seite", "beide"]

        titel: qsTr("Zugang")
        kennung: "fahrzeug-zugang"
        eintraege: [qsTr("hinten"), qsTr("seitlich"), qsTr("hinten und seitlich")]
        gewaehlt: faelle.indexOf(felder.fahrzeug.zugang)
        waehlen: index => {
            const f = felder.stand.fahrzeuge.fahrzeugMitId(felder.fahrzeug.id)
            f.zugang = faelle[index]
            felder.stand.fahrzeugAendern(f)
        }
        Layout.fillWidth: true
    }
    Zeile {
        // Only the title follows the access: the fields always edit the door's width and height.
        titel: felder.fahrzeug.zugang === "seite" ? qsTr("Öffnung Länge / Höhe") : qsTr("Tür Breite / Höhe")
        ZahlFeld {
            titel: qsTr("ganz")
            kennung: "tuer-breite"
            breite: 58
            text: felder.laengeText(felder.fahrzeug.tuerBreite)
            uebernehmen: t => felder.feld("tuerBreite", t)
        }
        ZahlFeld {
            titel: qsTr("ganz")
            kennung: "tuer-hoehe"
            breite: 58
            text: felder.laengeText(felder.fahrzeug.tuerHoehe)
            uebernehmen: t => felder.feld("tuerHoehe", t)
        }
    }

    Ankreuzfeld {
        objectName: "radkaesten"

        Layout.fillWidth: true
        text: qsTr("Radkästen")
        checked: felder.bogen !== undefined
        onToggled: {
            felder.aendern(FahrzeugEingabe.radkaesten(felder.fahrzeug, checked))
            checked = Qt.binding(() => felder.bogen !== undefined)
        }
    }
    RowLayout {
        visible: felder.bogen !== undefined
        spacing: 4
        Label {
            text: qsTr("ab")
            color: Thema.sekundaer
        }
        ZahlFeld {
            titel: qsTr("x")
            kennung: "rad-x"
            breite: 54
            text: felder.bogen !== undefined ? felder.laengeText(felder.bogen.x) : ""
            uebernehmen: t => felder.feld("rad-x", t)
        }
        ZahlFeld {
            titel: qsTr("L")
            kennung: "rad-laenge"
            breite: 50
            text: felder.bogen !== undefined ? felder.laengeText(felder.bogen.dx) : ""
            uebernehmen: t => felder.feld("rad-laenge", t)
        }
        ZahlFeld {
            titel: qsTr("B")
            kennung: "rad-tiefe"
            breite: 46
            text: felder.bogen !== undefined ? felder.laengeText(felder.bogen.dy) : ""
            uebernehmen: t => felder.feld("rad-tiefe", t)
        }
        ZahlFeld {
            titel: qsTr("H")
            kennung: "rad-hoehe"
            breite: 46
            text: felder.bogen !== undefined ? felder.laengeText(felder.bogen.dz) : ""
            uebernehmen: t => felder.feld("rad-hoehe", t)
        }
    }

    Trenner {}

    // The axle disclosure: the whole row is the button.
    AbstractButton {
        objectName: "achsen-aufklappen"
        Accessible.name: achsenText.text
        Layout.fillWidth: true
        padding: 2
        onClicked: felder.stand.achsenOffen = !felder.stand.achsenOffen
        contentItem: RowLayout {
            Symbol {
                symbol: felder.stand.achsenOffen ? "chevron.down" : "chevron.right"
                groesse: 12
            }
            Label {
                id: achsenText
                objectName: "achsen-aufklappen-text"
                text: felder.fahrzeug.achsen === undefined ? qsTr("Achsen: ohne Achslast")
                      : felder.fahrzeug.achsen.art === "sattelzug" ? qsTr("Achsen: Sattelzug")
                      : qsTr("Achsen: Motorwagen")
                Layout.fillWidth: true
            }
        }
    }
    AchsEditor {
        visible: felder.stand.achsenOffen
        stand: felder.stand
        fahrzeug: felder.fahrzeug
        aendern: neu => felder.aendern(neu)
        Layout.fillWidth: true
    }

    Trenner {}

    Zeile {
        titel: qsTr("Kosten je Fahrt")
        ZahlFeld {
            titel: "1"
            kennung: "fahrzeug-kosten"
            text: felder.zahlText(felder.fahrzeug.kostenJeFahrt)
            uebernehmen: t => felder.feld("kostenJeFahrt", t)
        }
    }

    // A divider.
    component Trenner: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Thema.sekundaer
        opacity: 0.4
    }
}
