import QtQuick
import QtQuick.Controls
import Tovaro

// The legal-profile sheet as the main window presents it while the workspace's `rechtsprofilZeigen` is set.
// The window makes it anew each time it opens (a Loader), so it always starts at the top of its list; closing
// it in any way clears the field.
Blatt {
    id: blatt

    // The workspace.
    required property Arbeitsstand stand

    objectName: "rechtsprofil-blatt"
    offen: stand.rechtsprofilZeigen
    schliessen: () => stand.rechtsprofilZeigen = false
    standardButtons: Dialog.NoButton
    padding: 0

    RechtsprofilAnsicht {
        stand: blatt.stand
        onSchliessen: blatt.close()
    }
}
