import QtQuick
import QtQuick.Controls
import Tovaro

// The menu commands. Each is one call of a workspace operation (or of the shell for quit, stop and the update
// command). "Neue Ladung", "Öffnen …" and "Beispielladung" ask the save question first and go on only when it
// lets them. Without a workspace (the bare window) the items are disabled.
MenuBar {
    id: befehle

    // The workspace and the shell (Anwendungsdelegat); either may be null.
    property Arbeitsstand stand
    property Anwendungsdelegat schale

    readonly property bool laeuft: stand !== null && stand.laeuft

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
        return stand !== null && typeof stand[name] === "function"
    }
    function nachFrage(weiter) {
        if (stand.fragenUndSichern())
            weiter()
    }
    // Closes an open menu of the bar as a second click on its title does. Qt 6.4's menu bar stays in its
    // open-menus mode when a menu closes by itself on Escape while the pointer rests on its title: the way to
    // the next title then opens that menu and the click on it closes it again, and a click on the same title
    // does nothing. Closing through the title ends that mode.
    function schliessen(menue) {
        for (let i = 0; i < count; ++i) {
            const titel = itemAt(i)
            if (titel !== null && titel.menu === menue && titel.highlighted)
                titel.triggered()
        }
        if (menue.visible)
            menue.close()
    }

    Menu {
        id: dateiMenue

        objectName: "menue-datei"
        title: qsTr("Datei")

        Shortcut {
            sequence: StandardKey.Cancel
            enabled: dateiMenue.opened
            onActivated: befehle.schliessen(dateiMenue)
        }

        Action {
            id: neueLadungAktion
            objectName: "neue-ladung"
            text: qsTr("Neue Ladung")
            shortcut: "Ctrl+N"
            enabled: befehle.kann("neu")
            onTriggered: befehle.nachFrage(() => befehle.stand.neu())
        }
        Action {
            id: oeffnenAktion
            objectName: "oeffnen"
            text: qsTr("Öffnen …")
            shortcut: "Ctrl+O"
            enabled: befehle.kann("oeffnenDialog")
            onTriggered: befehle.nachFrage(() => befehle.stand.oeffnenDialog())
        }
        Action {
            id: beispielladungAktion
            objectName: "beispielladung"
            text: qsTr("Beispielladung")
            enabled: befehle.kann("beispielLaden")
            onTriggered: befehle.nachFrage(() => befehle.stand.beispielLaden())
        }
        MenuSeparator {}
        Action {
            id: csvImportierenAktion
            objectName: "csv-importieren"
            text: qsTr("CSV importieren …")
            shortcut: "Ctrl+Shift+I"
            enabled: befehle.kann("csvDialog")
            onTriggered: befehle.stand.csvDialog()
        }
        MenuSeparator {}
        Action {
            id: sichernAktion
            objectName: "sichern"
            text: qsTr("Sichern")
            shortcut: "Ctrl+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: befehle.stand.sichernDialog(false)
        }
        Action {
            id: sichernUnterAktion
            objectName: "sichern-unter"
            text: qsTr("Sichern unter …")
            shortcut: "Ctrl+Shift+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: befehle.stand.sichernDialog(true)
        }
        MenuSeparator {}
        // The PDF load plan of the stored result; not while a run is going.
        Action {
            id: ladeplanPdfAktion
            objectName: "ladeplan-pdf"
            text: qsTr("Ladeplan als PDF …")
            shortcut: "Ctrl+Shift+E"
            enabled: befehle.schale !== null && befehle.stand !== null && befehle.stand.ergebnisGespeichert
                     && !befehle.laeuft
            onTriggered: befehle.schale.ladeplanExportieren()
        }
        MenuSeparator {}
        Action {
            id: aktualisierungAktion
            objectName: "aktualisierung"
            text: befehle.schale !== null ? befehle.schale.aktualisierungsTitel : ""
            enabled: befehle.schale !== null
            onTriggered: befehle.schale.nachUpdatesSuchen()
        }
        MenuSeparator {}
        Action {
            id: beendenAktion
            objectName: "beenden"
            text: qsTr("Beenden")
            shortcut: "Ctrl+Q"
            enabled: befehle.schale !== null
            onTriggered: befehle.schale.beenden()
        }
    }

    Menu {
        id: ladungMenue

        objectName: "menue-ladung"
        title: qsTr("Ladung")

        Shortcut {
            sequence: StandardKey.Cancel
            enabled: ladungMenue.opened
            onActivated: befehle.schliessen(ladungMenue)
        }

        Action {
            id: optimierenAktion
            objectName: "optimieren"
            text: qsTr("Optimieren")
            shortcut: "Ctrl+R"
            enabled: befehle.kann("optimieren") && !befehle.laeuft
            onTriggered: befehle.stand.optimieren()
        }
        Action {
            id: stoppAktion
            objectName: "stopp"
            text: qsTr("Stopp")
            shortcut: "Ctrl+."
            enabled: befehle.laeuft
            onTriggered: befehle.stand.stoppen()
        }
    }
}
