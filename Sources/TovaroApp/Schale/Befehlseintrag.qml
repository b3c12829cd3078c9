import QtQuick
import QtQuick.Controls
import Tovaro

// A command's entry in a menu of the bar: the style's entry with the command's keyboard shortcut at its
// trailing edge, as desktop menus show it.
MenuItem {
    id: eintrag

    // The shortcut as the desktop writes it; "" for a command without one.
    readonly property string kuerzel: action !== null ? Tastenkuerzel.text(action.shortcut) : ""

    rightPadding: padding + (kuerzel !== "" ? tastentext.implicitWidth + 24 : 0)

    Label {
        id: tastentext

        x: eintrag.width - eintrag.padding - width
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: eintrag.kuerzel
        font: eintrag.font
        color: eintrag.highlighted ? eintrag.palette.highlightedText : eintrag.palette.text
    }
}
