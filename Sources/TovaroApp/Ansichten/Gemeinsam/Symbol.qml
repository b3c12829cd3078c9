import QtQuick
import QtQuick.Controls.impl as Steuerung
import Tovaro

// One line symbol of resources/symbole/, drawn in one colour at the given size. It is the icon image that Qt
// Quick Controls draw button icons with: the SVG is rendered at the pixel size and tinted (its shape kept, its
// colour replaced), so a symbol here looks like the same symbol on a button (`icon.source: Thema.symbol(…)`).
//
// Names (the file is <name>.svg):
//   sparkles                         "Optimieren"
//   stop.fill                        "Stopp"
//   cube                             camera "schräg von hinten oben"
//   square.split.bottomrightquarter  camera "von oben"
//   rectangle.portrait.rotate        camera "von der Seite"
//   door.garage.open                 camera "durch die Tür"
//   arrow.counterclockwise           "Ansicht zurücksetzen"
//   chevron.left, chevron.right      loading order back and forward; axle disclosure closed
//   chevron.down                     axle disclosure open
//   shippingbox                      "Palette ansehen"
//   arrow.up, arrow.down, arrow.left, arrow.right, arrow.up.to.line, arrow.down.to.line, rotate.right
//                                    moving and turning the selected piece
//   arrow.right.to.line              shifting the load towards the door
//   xmark.octagon                    rule violations
//   exclamationmark.triangle         "Passt nicht", axle loads exceeded
//   checkmark.circle                 axle loads in order
//   checkmark                        a ticked check box (Ankreuzfeld)
//   trash                            deleting a package type
//   truck.box                        vehicle templates
//   plus, minus                      adding and removing; the stepper's buttons
Steuerung.IconImage {
    // The symbol's name from the list above.
    property string symbol
    // Edge length in logical pixels.
    property real groesse: 16
    // Dimmed like text when the symbol (or what holds it) is disabled.
    property color farbe: enabled ? Thema.text : Thema.sekundaer

    source: Thema.symbol(symbol)
    sourceSize.width: groesse
    sourceSize.height: groesse
    color: farbe
    fillMode: Image.PreserveAspectFit
}
