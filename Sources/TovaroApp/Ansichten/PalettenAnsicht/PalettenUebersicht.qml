import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovaro

// The pallets the shown result packed, one row per pallet kind with the figures of its first pallet and a
// button that opens the packed-pallet sheet. Nothing while a run is going or without packed pallets.
GroupBox {
    id: uebersicht

    required property Arbeitsstand stand

    // " · " and the layer note of a full pallet; empty without a layer count.
    function lagenHinweis(anzahl, schranke) {
        if (anzahl === undefined)
            return ""
        if (schranke === anzahl)
            return " · " + qsTr("Lage optimal bewiesen")
        return " · " + qsTr("Lage %1, Schranke %2").arg(anzahl).arg(schranke ?? anzahl)
    }

    objectName: "paletten"
    Accessible.name: (label as Label)?.text ?? ""
    visible: !stand.laeuft && stand.paletten.gesamt > 0

    label: Label {
        objectName: "paletten-zahl"
        x: uebersicht.leftPadding
        width: uebersicht.availableWidth
        text: qsTr("Paletten: %1").arg(uebersicht.stand.paletten.gesamt)
        elide: Text.ElideRight
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        Repeater {
            model: uebersicht.stand.paletten

            RowLayout {
                id: zeile

                required property int ladeTyp
                required property int anzahl
                required property string bezeichnung
                required property int kartons
                required property double gewicht
                required property int hoehe
                required property var lageAnzahl
                required property var lageSchranke
                // The row's roles as one object: "palette" (the first pallet) is no name of its own here,
                // since every item has a palette.
                required property var model

                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Label {
                        text: zeile.anzahl + " × " + zeile.bezeichnung
                        font: Thema.callout
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        text: qsTr("%n Kartons", "", zeile.kartons) + " · " + Format.kg(zeile.gewicht) + " · "
                              + Format.laenge(zeile.hoehe, uebersicht.stand.einheit) + " " + uebersicht.stand.einheit
                              + uebersicht.lagenHinweis(zeile.lageAnzahl, zeile.lageSchranke)
                        font: Thema.caption
                        color: Thema.sekundaer
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                Button {
                    objectName: "palette-ansehen-" + zeile.ladeTyp
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Ansehen")
                    font: Thema.caption
                    onClicked: uebersicht.stand.gezeigtePalette = zeile.model.palette
                }
            }
        }
    }
}
