import QtQuick
import QtQuick.Controls
import Tovaro

// The menu commands. Each is one call of a workspace operation (or of the shell for quit, stop and the update
// command). "Neue Ladung", "Öffnen …" and "Beispielladung" ask the save question first and go on only when it
// lets them. Without a workspace (the bare window) the items are disabled. The entries show their keyboard
// shortcuts beside them. While a sheet or the message alert is up, or a CSV import works in the background
// (`gesperrt`), every command but "Beenden" is off, and so is its shortcut, which a modal sheet does not hold
// back: the sheet's own buttons and keys act, and nothing changes the document under it. Quitting still
// passes the quit guard.
//
// A command of the "Datei" menu may open a dialog with an event loop of its own (a file panel, the save
// question, the PDF export): chosen in the open menu, it runs once the menu has closed, so the menu is not
// left drawn behind the dialog; by its shortcut with no menu open it runs at once. A sheet or the message
// alert that comes up closes an open menu, and no menu opens while one is up (`blattOben`).
MenuBar {
    id: befehle

    // The workspace and the shell (Anwendungsdelegat); either may be null.
    property Arbeitsstand stand
    property Anwendungsdelegat schale
    // A sheet or the message alert is up, or a CSV import works in the background.
    property bool gesperrt: false
    // A sheet or the message alert is drawn over the window: no menu is open meanwhile.
    property bool blattOben: false

    readonly property bool laeuft: stand !== null && stand.laeuft
    // A command of the document may act: a workspace, and no sheet over the window.
    readonly property bool frei: stand !== null && !gesperrt

    // The commands as actions, for the buttons that do the same thing (`action: befehle.optimieren`): the
    // keyboard shortcut belongs to the menu command, and a button that triggers its action shares it instead
    // of claiming the key a second time.
    readonly property Action neueLadung: neueLadungAktion
    readonly property Action oeffnen: oeffnenAktion
    readonly property Action beispielladung: beispielladungAktion
    readonly property Action csvImportieren: csvImportierenAktion
    readonly property Action sichern: sichernAktion
    readonly property Action sichernUnter: sichernUnterAktion
    readonly property Action ladeplanPdf: ladeplanPdfAktion
    readonly property Action aktualisierung: aktualisierungAktion
    readonly property Action beenden: beendenAktion
    readonly property Action optimieren: optimierenAktion
    readonly property Action stopp: stoppAktion

    function kann(name) {
        return frei && typeof stand[name] === "function"
    }
    function nachFrage(weiter) {
        if (stand.fragenUndSichern())
            weiter()
    }

    Befehlsmenue {
        id: datei

        objectName: "menue-datei"
        title: qsTr("Datei")
        leiste: befehle
        blattOben: befehle.blattOben

        Action {
            id: neueLadungAktion
            objectName: "neue-ladung"
            text: qsTr("Neue Ladung")
            shortcut: "Ctrl+N"
            enabled: befehle.kann("neu")
            onTriggered: datei.nachDemSchliessen(() => befehle.nachFrage(() => befehle.stand.neu()))
        }
        Action {
            id: oeffnenAktion
            objectName: "oeffnen"
            text: qsTr("Öffnen …")
            shortcut: "Ctrl+O"
            enabled: befehle.kann("oeffnenDialog")
            onTriggered: datei.nachDemSchliessen(() => befehle.nachFrage(() => befehle.stand.oeffnenDialog()))
        }
        Action {
            id: beispielladungAktion
            objectName: "beispielladung"
            text: qsTr("Beispielladung")
            enabled: befehle.kann("beispielLaden")
            onTriggered: datei.nachDemSchliessen(() => befehle.nachFrage(() => befehle.stand.beispielLaden()))
        }
        MenuSeparator {}
        Action {
            id: csvImportierenAktion
            objectName: "csv-importieren"
            text: qsTr("CSV importieren …")
            shortcut: "Ctrl+Shift+I"
            enabled: befehle.kann("csvDialog")
            onTriggered: datei.nachDemSchliessen(() => befehle.stand.csvDialog())
        }
        MenuSeparator {}
        Action {
            id: sichernAktion
            objectName: "sichern"
            text: qsTr("Sichern")
            shortcut: "Ctrl+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: datei.nachDemSchliessen(() => befehle.stand.sichernDialog(false))
        }
        Action {
            id: sichernUnterAktion
            objectName: "sichern-unter"
            text: qsTr("Sichern unter …")
            shortcut: "Ctrl+Shift+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: datei.nachDemSchliessen(() => befehle.stand.sichernDialog(true))
        }
        MenuSeparator {}
        // The PDF load plan of the stored result; not while a run is going.
        Action {
            id: ladeplanPdfAktion
            objectName: "ladeplan-pdf"
            text: qsTr("Ladeplan als PDF …")
            shortcut: "Ctrl+Shift+E"
            enabled: befehle.schale !== null && befehle.frei && befehle.stand.ergebnisGespeichert
                     && !befehle.laeuft
            onTriggered: datei.nachDemSchliessen(() => befehle.schale.ladeplanExportieren())
        }
        MenuSeparator {}
        Action {
            id: aktualisierungAktion
            objectName: "aktualisierung"
            text: befehle.schale !== null ? befehle.schale.aktualisierungsTitel : ""
            enabled: befehle.schale !== null && !befehle.gesperrt
            onTriggered: datei.nachDemSchliessen(() => befehle.schale.nachUpdatesSuchen())
        }
        MenuSeparator {}
        Action {
            id: beendenAktion
            objectName: "beenden"
            text: qsTr("Beenden")
            shortcut: "Ctrl+Q"
            enabled: befehle.schale !== null
            onTriggered: datei.nachDemSchliessen(() => befehle.schale.beenden())
        }
    }

    Befehlsmenue {
        objectName: "menue-ladung"
        title: qsTr("Ladung")
        leiste: befehle
        blattOben: befehle.blattOben

        Action {
            id: optimierenAktion
            objectName: "optimieren"
            text: qsTr("Optimieren")
            shortcut: "Ctrl+R"
            // Like the centre pane's button: not while a run is going, nor without any package type.
            enabled: befehle.kann("optimieren") && !befehle.laeuft && befehle.stand.typen.anzahl > 0
            onTriggered: befehle.stand.optimieren()
        }
        Action {
            id: stoppAktion
            objectName: "stopp"
            text: qsTr("Stopp")
            shortcut: "Ctrl+."
            enabled: befehle.laeuft && !befehle.gesperrt
            onTriggered: befehle.stand.stoppen()
        }
    }
}
