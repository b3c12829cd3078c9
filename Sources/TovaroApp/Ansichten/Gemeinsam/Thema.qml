pragma Singleton
import QtQuick

// The look every view shares: the colours that carry a meaning, the font styles, the spacing and the symbols,
// in a light and a dark variant. The main window sets `erscheinung` from the test option; otherwise the
// variant follows the system palette (Qt 6.4 has no colour-scheme switch: a dark window colour means dark).
QtObject {
    id: thema

    // "dunkel" and "hell" force a variant, anything else follows the system.
    property string erscheinung: ""
    readonly property bool dunkel: erscheinung === "dunkel"
        || (erscheinung !== "hell" && system.window.hslLightness < 0.5)

    // The window palette of a forced variant (role → colour, for the main window's `palette`); null when the
    // system decides.
    readonly property var fensterfarben: erscheinung === "dunkel" ? {
        window: "#2b2b2b", windowText: "#e6e6e6", base: "#1e1e1e", text: "#e6e6e6", alternateBase: "#262626",
        button: "#3a3a3a", buttonText: "#e6e6e6", mid: "#505050", light: "#606060", dark: "#202020",
        midlight: "#4a4a4a", shadow: "#141414", highlight: "#2f65ca", highlightedText: "#ffffff",
        placeholderText: "#8c8c8c", toolTipBase: "#3a3a3a", toolTipText: "#e6e6e6"
    } : erscheinung === "hell" ? {
        window: "#f0f0f0", windowText: "#1e1e1e", base: "#ffffff", text: "#1e1e1e", alternateBase: "#f5f5f5",
        button: "#e6e6e6", buttonText: "#1e1e1e", mid: "#b4b4b4", light: "#ffffff", dark: "#9a9a9a",
        midlight: "#d2d2d2", shadow: "#5a5a5a", highlight: "#2f65ca", highlightedText: "#ffffff",
        placeholderText: "#8c8c8c", toolTipBase: "#ffffdc", toolTipText: "#1e1e1e"
    } : null
    // Text colours of disabled controls in a forced variant: the roles above apply to every colour group, so
    // without these a disabled button would read like an enabled one.
    readonly property var fensterfarbenGesperrt: erscheinung === "dunkel" ? {
        windowText: "#7d7d7d", text: "#7d7d7d", buttonText: "#7d7d7d"
    } : erscheinung === "hell" ? {
        windowText: "#a0a0a0", text: "#a0a0a0", buttonText: "#a0a0a0"
    } : null

    // ---- colours ----
    // Primary text and symbols.
    readonly property color text: fensterfarben !== null ? fensterfarben.windowText : system.windowText
    // The secondary style: notes, captions, units, row titles.
    readonly property color sekundaer: Qt.rgba(text.r, text.g, text.b, 0.6)
    // Red: a violated limit or rule (also the red glow of such a piece).
    readonly property color rot: dunkel ? "#ff6159" : "#c8231e"
    // Orange: a warning or hint.
    readonly property color orange: dunkel ? "#ffa53d" : "#c45a00"
    // Green: in order, or a saving.
    readonly property color gruen: dunkel ? "#4cd26b" : "#1f8a3a"
    // Yellow behind dark text (the comparison banner).
    readonly property color gelb: "#ffd426"
    // The accent colour (value bars that are in order).
    readonly property color akzent: dunkel ? "#4c9bff" : "#1f6fd1"
    // The fill of a chosen segment, behind white text.
    readonly property color auswahl: "#2f65ca"
    // The frame of a check box: plain to see around an empty box in both variants (the style's own frame
    // is a shade of the window colour, next to invisible on a dark window).
    readonly property color kastenRahmen: dunkel ? "#9a9a9a" : "#8c8c8c"
    // The background of a hint floating over the 3D area.
    readonly property color material: dunkel ? Qt.rgba(0.17, 0.17, 0.17, 0.88) : Qt.rgba(0.98, 0.98, 0.98, 0.88)

    // ---- fonts ----
    // The body font is the application font; the styles below scale it.
    readonly property font grund: Qt.application.font
    readonly property real grundgroesse: grund.pointSize > 0 ? grund.pointSize : 10
    readonly property font callout: Qt.font({ family: grund.family, pointSize: grundgroesse * 0.92 })
    readonly property font caption: Qt.font({ family: grund.family, pointSize: grundgroesse * 0.85 })
    readonly property font caption2: Qt.font({ family: grund.family, pointSize: grundgroesse * 0.78 })
    readonly property font subheadline: Qt.font({ family: grund.family, pointSize: grundgroesse * 0.92 })
    readonly property font headline: Qt.font({ family: grund.family, pointSize: grundgroesse, bold: true })
    readonly property font titel2: Qt.font({ family: grund.family, pointSize: grundgroesse * 1.3 })
    // Digits of equal width, so numbers that change do not make their neighbours jump. DejaVu Sans draws all
    // digits equally wide; Qt 6.4 cannot switch a font to tabular figures.
    readonly property string ziffernFamilie: "DejaVu Sans"
    readonly property font ziffern: Qt.font({ family: ziffernFamilie, pointSize: grundgroesse })

    // ---- spacing (logical pixels) ----
    readonly property real abstandKlein: 4
    readonly property real abstand: 8
    readonly property real abstandGross: 12
    readonly property real radius: 6

    // ---- symbols ----
    // The address of a symbol's SVG (resources/symbole/<name>.svg), for an `Image` or a button's icon.source;
    // empty for no name. The names are listed in Symbol.qml.
    function symbol(name: string): string {
        return name === "" ? "" : "qrc:/symbole/" + name + ".svg"
    }

    readonly property SystemPalette system: SystemPalette {
        colorGroup: SystemPalette.Active
    }
}
