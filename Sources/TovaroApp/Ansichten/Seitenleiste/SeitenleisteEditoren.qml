import QtQuick
import QtQuick.Layouts
import Tovaro

// The editors at the top of the sidebar, in the sidebar's order: the vehicles (with the axle editor behind
// their disclosure), the rules, the pallet (only while package types are palletized) and the packed pallets
// of the shown result. The result sections follow below them in the sidebar.
ColumnLayout {
    id: editoren

    required property Arbeitsstand stand

    spacing: Thema.abstandGross

    FahrzeugEditor {
        stand: editoren.stand
        Layout.fillWidth: true
    }
    RegelEditor {
        stand: editoren.stand
        Layout.fillWidth: true
    }
    PalettenEditor {
        stand: editoren.stand
        visible: editoren.stand.palettiertWird
        Layout.fillWidth: true
    }
    PalettenUebersicht {
        stand: editoren.stand
        Layout.fillWidth: true
    }
}
