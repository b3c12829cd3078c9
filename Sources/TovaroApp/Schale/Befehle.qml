import QtQuick
import QtQuick.Controls

// The menu commands. Each is one call of a workspace operation (or of the shell for quit, stop and the update
// command). "Neue Ladung", "Öffnen …" and "Beispielladung" ask the save question first and go on only when it
// lets them. Without a workspace (the bare window) the items are disabled.
MenuBar {
    id: befehle

    // The workspace and the shell (Anwendungsdelegat); either may be null.
    property QtObject stand
    property QtObject schale

    readonly property bool laeuft: stand !== null && stand.laeuft

    function kann(name) {
        return stand !== null && typeof stand[name] === "function"
    }
    function nachFrage(weiter) {
        if (stand.fragenUndSichern())
            weiter()
    }

    Menu {
        objectName: "menue-datei"
        title: qsTr("Datei")

        Action {
            objectName: "neue-ladung"
            text: qsTr("Neue Ladung")
            shortcut: "Ctrl+N"
            enabled: befehle.kann("neu")
            onTriggered: befehle.nachFrage(() => befehle.stand.neu())
        }
        Action {
            objectName: "oeffnen"
            text: qsTr("Öffnen …")
            shortcut: "Ctrl+O"
            enabled: befehle.kann("oeffnenDialog")
            onTriggered: befehle.nachFrage(() => befehle.stand.oeffnenDialog())
        }
        Action {
            objectName: "beispielladung"
            text: qsTr("Beispielladung")
            enabled: befehle.kann("beispielLaden")
            onTriggered: befehle.nachFrage(() => befehle.stand.beispielLaden())
        }
        MenuSeparator {}
        Action {
            objectName: "csv-importieren"
            text: qsTr("CSV importieren …")
            shortcut: "Ctrl+Shift+I"
            enabled: befehle.kann("csvDialog")
            onTriggered: befehle.stand.csvDialog()
        }
        MenuSeparator {}
        Action {
            objectName: "sichern"
            text: qsTr("Sichern")
            shortcut: "Ctrl+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: befehle.stand.sichernDialog(false)
        }
        Action {
            objectName: "sichern-unter"
            text: qsTr("Sichern unter …")
            shortcut: "Ctrl+Shift+S"
            enabled: befehle.kann("sichernDialog")
            onTriggered: befehle.stand.sichernDialog(true)
        }
        MenuSeparator {}
        // The PDF load plan of the stored result; not while a run is going.
        Action {
            objectName: "ladeplan-pdf"
            text: qsTr("Ladeplan als PDF …")
            shortcut: "Ctrl+Shift+E"
            enabled: befehle.schale !== null && befehle.stand !== null && befehle.stand.ergebnisGespeichert === true
                     && !befehle.laeuft
            onTriggered: befehle.schale.ladeplanExportieren()
        }
        MenuSeparator {}
        Action {
            objectName: "aktualisierung"
            text: befehle.schale !== null ? befehle.schale.aktualisierungsTitel : ""
            enabled: befehle.schale !== null
            onTriggered: befehle.schale.nachUpdatesSuchen()
        }
        MenuSeparator {}
        Action {
            objectName: "beenden"
            text: qsTr("Beenden")
            shortcut: "Ctrl+Q"
            enabled: befehle.schale !== null
            onTriggered: befehle.schale.beenden()
        }
    }

    Menu {
        objectName: "menue-ladung"
        title: qsTr("Ladung")

        Action {
            objectName: "optimieren"
            text: qsTr("Optimieren")
            shortcut: "Ctrl+R"
            enabled: befehle.kann("optimieren") && !befehle.laeuft
            onTriggered: befehle.stand.optimieren()
        }
        Action {
            objectName: "stopp"
            text: qsTr("Stopp")
            shortcut: "Ctrl+."
            enabled: befehle.laeuft
            onTriggered: befehle.stand.stoppen()
        }
    }
}
