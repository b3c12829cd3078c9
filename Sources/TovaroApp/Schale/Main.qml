import QtQuick
import QtQuick.Controls
import Tovaro

// The one main window: package list on the left, the plan in the centre, the sidebar on the right; the menus,
// the message alert and the sheets. The panes and sheets are stand-ins until their views exist.
ApplicationWindow {
    id: haupt

    // The workspace and the shell (Anwendungsdelegat), set by the application; null in a bare window. Every
    // view takes the workspace from here as its own `stand` (a property of type Arbeitsstand).
    property Arbeitsstand stand: null
    property Anwendungsdelegat schale: null
    // The test option of the colour scheme: "dunkel" and "hell" force one, anything else follows the system.
    property string erscheinung: ""

    objectName: "haupt"
    title: stand !== null ? stand.fenstertitel : "Tovaro"
    width: 1360
    height: 820
    minimumWidth: 1180
    minimumHeight: 700
    visible: true

    // The theme follows the forced scheme; Qt 6.4 has no colour-scheme switch of its own, so a forced scheme is
    // the theme's window palette.
    Component.onCompleted: {
        Thema.erscheinung = erscheinung
        const farben = Thema.fensterfarben
        if (farben !== null)
            for (const rolle in farben)
                palette[rolle] = farben[rolle]
        const gesperrt = Thema.fensterfarbenGesperrt
        if (gesperrt !== null)
            for (const rolle in gesperrt)
                palette.disabled[rolle] = gesperrt[rolle]
    }

    // A sheet or the message alert is up, or a CSV import works in the background (its progress sheet shows
    // after a moment; its rows belong to the document as it is). The sheets are modal, but a modal popup does
    // not hold back the window's shortcuts: the commands are off meanwhile, so only what the sheet offers
    // acts (behind the mapping sheet a command would plan, replace the document or read another file).
    readonly property bool blattOffen: stand !== null && (stand.rechtsprofilZeigen || stand.csvOffen
                                                          || stand.csvLaeuft || stand.palettenBlattOffen
                                                          || stand.meldung !== "")

    // A sheet or the message alert is drawn over the window (shown, not only asked for: the progress sheet
    // comes a moment after its import): the menus close as it comes up and stay closed meanwhile.
    readonly property bool blattOben: meldung.visible || gezeigt(rechtsprofilBlatt) || gezeigt(csvBlatt)
                                      || gezeigt(csvFortschrittsblatt) || gezeigt(palettenBlatt)

    function gezeigt(blatt: Loader): bool {
        return blatt.item !== null && (blatt.item as Dialog).visible
    }

    // Views whose buttons do what a menu command does get these as their `befehle` and use its actions.
    menuBar: Befehle {
        id: befehle
        stand: haupt.stand
        schale: haupt.schale
        gesperrt: haupt.blattOffen
        blattOben: haupt.blattOben
    }

    // Closing the window quits the application, so it asks the quit guard first.
    onClosing: close => close.accepted = schale === null || schale.darfBeenden()

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        Paketliste {
            objectName: "paketliste"
            SplitView.minimumWidth: 320
            SplitView.preferredWidth: 350
            SplitView.maximumWidth: 480
            stand: haupt.stand
        }

        Mitte {
            objectName: "mitte"
            SplitView.minimumWidth: 520
            SplitView.fillWidth: true
            stand: haupt.stand
            befehle: befehle
        }

        Seitenleiste {
            objectName: "seitenleiste"
            SplitView.minimumWidth: 290
            SplitView.preferredWidth: 320
            SplitView.maximumWidth: 440
            stand: haupt.stand
        }
    }

    // The message alert: the message itself as its title and one "OK"; closing it in any way clears it.
    Dialog {
        id: meldung

        objectName: "meldung"
        anchors.centerIn: Overlay.overlay
        modal: true
        title: haupt.stand !== null ? haupt.stand.meldung : ""
        standardButtons: Dialog.Ok
        // Answered by "OK", Return or Escape; a click beside it does nothing, as beside a sheet.
        closePolicy: Popup.CloseOnEscape

        onClosed: if (haupt.stand !== null) haupt.stand.meldung = ""

        // Return and Enter answer the alert with its "OK", as a desktop alert's default button does. Without
        // this the keys did nothing, and the next click only closed the still open alert.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: meldung.opened
            onActivated: meldung.accept()
        }

        Connections {
            target: haupt.stand
            function onMeldungGeaendert() {
                if (haupt.stand.meldung !== "")
                    meldung.open()
                else
                    meldung.close()
            }
        }
    }

    // The sheets of the views, each made anew while its workspace field is set, as the sheet of that item.
    Loader {
        id: rechtsprofilBlatt

        active: haupt.stand !== null && haupt.stand.rechtsprofilZeigen
        sourceComponent: RechtsprofilBlatt {
            stand: haupt.stand
        }
    }
    // The mapping sheet is made anew for every table the workspace sets, also one of the same header and row
    // count (a file read while the sheet shows): the sheet always shows the table that "Übernehmen" takes
    // over. It is made once the change has ended, when the table's rows have reached `csvZeilen`.
    Loader {
        id: csvBlatt

        function neu() {
            active = false
            active = haupt.stand !== null && haupt.stand.csvOffen
        }

        active: false
        sourceComponent: CSVBlatt {
            objectName: "csv-blatt"
            stand: haupt.stand
        }

        Component.onCompleted: neu()

        Connections {
            target: haupt.stand
            function onCsvTabelleGeaendert() {
                if (haupt.stand.csvOffen)
                    Qt.callLater(csvBlatt.neu)
                else
                    csvBlatt.active = false
            }
        }
    }
    // Over the mapping sheet: the progress of a CSV import that works in the background.
    Loader {
        id: csvFortschrittsblatt

        active: haupt.stand !== null && haupt.stand.csvLaeuft
        sourceComponent: CSVBlattFortschritt {
            objectName: "csv-fortschritt-blatt"
            stand: haupt.stand
        }
    }
    Loader {
        id: palettenBlatt

        active: haupt.stand !== null && haupt.stand.palettenBlattOffen
        sourceComponent: PalettenBlatt {
            objectName: "paletten-blatt"
            stand: haupt.stand
        }
    }
}
