import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The centre pane: the run controls with the status line, the vehicle tabs, the 3D picture of the shown load
// and the loading-order stepper. It keeps no state: every text and every enabling rule comes from MitteLogik,
// which follows the workspace.
Pane {
    id: mitte

    // The workspace; null in a bare window.
    required property Arbeitsstand stand
    // The menu commands: the run and stop buttons trigger its "Optimieren" and "Stopp".
    required property Befehle befehle

    padding: 0

    MitteLogik {
        id: logik
        stand: mitte.stand
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MitteKopf {
            Layout.fillWidth: true
            stand: mitte.stand
            logik: logik
            befehle: mitte.befehle
        }
        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        // One tab per load, only from two loads on.
        Segmentwahl {
            kennung: "fahrzeug-tabs"
            titel: qsTr("Fahrzeug")
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            visible: logik.tabTitel.length >= 2
            optionen: logik.tabTitel.map((titel, k) => ({ wert: k, text: titel }))
            gewaehlt: mitte.stand !== null ? mitte.stand.gewaehlteLadung : 0
            waehlen: k => mitte.stand.gewaehlteLadung = k
        }

        MitteDreiD {
            Layout.fillWidth: true
            Layout.fillHeight: true
            stand: mitte.stand
            logik: logik
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }
        MitteRegler {
            Layout.fillWidth: true
            stand: mitte.stand
            logik: logik
        }
    }
}
