import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Tovaro

// The axle loads of the shown load (of the empty vehicle without one) against their limits: a status title,
// one labelled bar per axle group, the admissible payload over the position of the centre of gravity with the
// load as a point, and below it the button that shifts the load towards the door or the hint that shifting
// alone does not help. Takes no space when the current vehicle has no axle data.
SeitenleisteGruppe {
    id: gruppe

    // The workspace.
    required property Arbeitsstand stand
    // Keeps the place of the shift button or hint while neither is shown, so that what stands below does not
    // move when a change of the load brings or takes one of them.
    property bool schiebePlatzHalten: false

    // The chart's series take their points from the texts object whenever it changes.
    function reihenFuellen() {
        gruppe.daten.kurveEintragen(flaecheOben)
        gruppe.daten.kurveEintragen(linie)
        gruppe.daten.punktEintragen(punkt)
    }

    // The secondary style made opaque over the window: the chart draws a line segment by segment, and a
    // translucent pen would darken every joint.
    readonly property color gedaempft: Qt.tint(palette.window, Thema.sekundaer)

    objectName: "achslasten"
    Accessible.name: titel
    visible: gruppe.daten.sichtbar
    titel: gruppe.daten.titel
    titelKennung: "achslast-titel"
    symbol: gruppe.daten.inOrdnung ? "checkmark.circle" : "exclamationmark.triangle"
    farbe: gruppe.daten.inOrdnung ? Thema.gruen : Thema.rot

    readonly property AchslastDaten daten: AchslastDaten {
        stand: gruppe.stand
        onGeaendert: gruppe.reihenFuellen()
    }
    Component.onCompleted: reihenFuellen()

    ColumnLayout {
        width: gruppe.availableWidth
        spacing: 6

        Repeater {
            model: gruppe.daten.zeilen

            delegate: ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: modelData.kennung
                    Layout.fillWidth: true
                    text: modelData.text
                    font: Thema.caption
                    color: modelData.markiert ? Thema.rot : Thema.text
                    wrapMode: Text.Wrap
                }
                // The bar: its full width stands for 120 % of the limit, the tick for the limit itself.
                Item {
                    id: balken
                    Layout.fillWidth: true
                    implicitHeight: 6

                    Rectangle {
                        width: balken.width
                        height: balken.height
                        radius: height / 2
                        color: Qt.rgba(Thema.text.r, Thema.text.g, Thema.text.b, 0.12)
                    }
                    Rectangle {
                        width: balken.width * modelData.wert
                        height: balken.height
                        radius: height / 2
                        visible: width > 0
                        color: modelData.markiert ? Thema.rot : Thema.akzent
                    }
                    Rectangle {
                        visible: modelData.strich >= 0
                        x: balken.width * modelData.strich - 0.75
                        width: 1.5
                        height: balken.height
                        color: Thema.text
                    }
                }
            }
        }

        ChartView {
            objectName: "lastverteilung"
            Accessible.name: qsTr("Zuladung (t)") + " / " + qsTr("Schwerpunkt ab Stirnwand (m)")
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            legend.visible: false
            antialiasing: true
            backgroundColor: "transparent"
            plotAreaColor: "transparent"
            backgroundRoundness: 0
            margins { left: 0; right: 0; top: 0; bottom: 0 }

            ValueAxis {
                id: achseX
                min: gruppe.daten.xMin
                max: gruppe.daten.xMax
                // Labels at round positions from 0 (0, 2, 4, 6 m), not at fifths of the load space.
                tickType: ValueAxis.TicksDynamic
                tickAnchor: 0
                tickInterval: gruppe.daten.xSchritt
                labelFormat: "%g"
                labelsFont: Thema.caption2
                labelsColor: gruppe.gedaempft
                color: gruppe.gedaempft
                gridLineColor: Qt.rgba(Thema.text.r, Thema.text.g, Thema.text.b, 0.12)
                titleBrush: Thema.text
                titleText: qsTr("Schwerpunkt ab Stirnwand (m)")
                titleFont: Thema.caption2
            }
            ValueAxis {
                id: achseY
                min: gruppe.daten.yMin
                max: gruppe.daten.yMax
                tickCount: 3
                labelFormat: "%g"
                labelsFont: Thema.caption2
                labelsColor: gruppe.gedaempft
                color: gruppe.gedaempft
                gridLineColor: Qt.rgba(Thema.text.r, Thema.text.g, Thema.text.b, 0.12)
                titleBrush: Thema.text
                titleText: qsTr("Zuladung (t)")
                titleFont: Thema.caption2
            }
            AreaSeries {
                axisX: achseX
                axisY: achseY
                color: Qt.rgba(Thema.gruen.r, Thema.gruen.g, Thema.gruen.b, 0.12)
                borderWidth: 0
                borderColor: "transparent"
                upperSeries: LineSeries {
                    id: flaecheOben
                }
            }
            LineSeries {
                id: linie
                axisX: achseX
                axisY: achseY
                color: gruppe.gedaempft
                width: 1.5
            }
            ScatterSeries {
                id: punkt
                axisX: achseX
                axisY: achseY
                markerShape: ScatterSeries.MarkerShapeCircle
                markerSize: 9
                color: gruppe.daten.inOrdnung ? Thema.gruen : Thema.rot
                borderColor: "transparent"
            }
        }

        // The shift area: the button or the hint, as high as the taller of both while its place is kept.
        Item {
            id: schiebeFlaeche

            readonly property bool knopf: gruppe.daten.schieben === "knopf" || gruppe.daten.schieben === "knopfGesperrt"
            readonly property bool hinweis: gruppe.daten.schieben === "hinweis"

            Layout.fillWidth: true
            visible: knopf || hinweis || gruppe.schiebePlatzHalten
            implicitHeight: gruppe.schiebePlatzHalten ? Math.max(schieben.implicitHeight, hinweisText.implicitHeight)
                          : knopf ? schieben.implicitHeight : hinweisText.implicitHeight

            // In the comparison the button stays visible but off: it would shift the stored load by the
            // naive plan's proposal.
            Button {
                id: schieben
                objectName: "verschieben"
                visible: schiebeFlaeche.knopf
                enabled: gruppe.daten.schieben === "knopf"
                text: gruppe.daten.schiebeKnopf
                icon.source: Thema.symbol("arrow.right.to.line")
                icon.color: enabled ? Thema.text : Thema.sekundaer
                onClicked: gruppe.stand.verschieben()
            }
            Label {
                id: hinweisText
                width: schiebeFlaeche.width
                visible: schiebeFlaeche.hinweis
                text: gruppe.daten.schiebeHinweis
                font: Thema.caption
                color: Thema.orange
                wrapMode: Text.Wrap
            }
        }
    }
}
