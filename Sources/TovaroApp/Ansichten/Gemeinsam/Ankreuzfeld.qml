import QtQuick
import QtQuick.Controls
import Tovaro

// A check box whose box is plain to see in both variants: a frame of the theme's check-box colour around the
// field colour, and a tick in the text colour. Otherwise the style's check box.
CheckBox {
    id: kasten

    indicator: Rectangle {
        implicitWidth: 14
        implicitHeight: 14
        x: kasten.text ? (kasten.mirrored ? kasten.width - width - kasten.rightPadding : kasten.leftPadding)
                       : kasten.leftPadding + (kasten.availableWidth - width) / 2
        y: kasten.topPadding + (kasten.availableHeight - height) / 2
        radius: 2
        color: kasten.down ? Qt.tint(kasten.palette.base, Qt.rgba(0.5, 0.5, 0.5, 0.3)) : kasten.palette.base
        border.width: kasten.visualFocus ? 2 : 1
        border.color: kasten.visualFocus ? kasten.palette.highlight
                      : kasten.enabled ? Thema.kastenRahmen : Thema.sekundaer

        Symbol {
            anchors.centerIn: parent
            visible: kasten.checkState === Qt.Checked
            symbol: "checkmark"
            groesse: 12
            farbe: kasten.enabled ? Thema.text : Thema.sekundaer
        }
        Rectangle {
            anchors.centerIn: parent
            visible: kasten.checkState === Qt.PartiallyChecked
            width: 8
            height: 2
            color: kasten.enabled ? Thema.text : Thema.sekundaer
        }
    }
}
