import QtQuick
import QtQuick.Controls

// A sheet of the main window: modal over the window's centre, presented while `offen` is true; closing it in
// any way calls `schliessen`, which clears the workspace field that presented it. Its content is a stand-in
// until the sheet's own view exists.
Dialog {
    id: blatt

    property bool offen: false
    property var schliessen: function () {}

    anchors.centerIn: Overlay.overlay
    modal: true
    // A sheet is left by its buttons or Escape, not by a click beside it: that click does nothing, neither to
    // the sheet nor to the window behind it.
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close

    onOffenChanged: offen ? open() : close()
    Component.onCompleted: if (offen) open()
    onClosed: if (offen) schliessen()
}
