#pragma once

// The description of one 3D picture: which load space (and vehicle or pallet model) is drawn, which load in
// it, how far the loading order is shown, the colouring, the selection, the pieces marked red, the centre
// of gravity, the camera preset and its swing, and what a click on a piece does.
//
// Usage:
//   C++ (the PDF picture):  Laderaum3D bild = Laderaum3D::fuerLadeplan(stand, ladung, fahrzeug);
//                           then Laderaum3DAufnahme::aufnehmen(bild, groesse).
//   QML (centre pane):      LadeBild { id: quelle; stand: haupt.stand }
//                           LadeAnsicht { bild: quelle.bild; blick: stand.blick; ... }   (see
//                           LadeAnsicht.qml)
//   QML (pallet sheet):     PalettenBild { id: quelle; stand: ...; auswahl: blatt.auswahl }
//
// It is a value type (Q_GADGET) rather than a QObject: a description is built afresh from the workspace on
// every change and handed on whole, compared by the scene builder through its signatures, and copied into
// the off-screen renderer; a value needs no owner and no lifetime care when QML passes it around as a
// `var` or holds it in a property of type `laderaum3d`. Its few Q_PROPERTYs let QML read the small fields;
// the load, the types and the vehicle stay C++ values.
//
// A placement index is a position in `ladung->platzierungen`, from 0 in loading order.

#include "TovaroApp/Arbeitsstand/Blick.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace TovaroApp {

class Arbeitsstand;

struct Laderaum3D {
    Q_GADGET
    QML_VALUE_TYPE(laderaum3d)
    Q_PROPERTY(bool mitLadung READ mitLadung)
    Q_PROPERTY(int stueckzahl READ stueckzahl)
    Q_PROPERTY(int sichtbar READ sichtbarFuerQml)
    Q_PROPERTY(int auswahl READ auswahlFuerQml)
    Q_PROPERTY(bool mitSchwerpunkt READ mitSchwerpunkt)
    Q_PROPERTY(bool mitFahrzeug MEMBER mitFahrzeug)

  public:
    // `sichtbar` showing every placement.
    static constexpr std::int64_t alle = std::numeric_limits<std::int64_t>::max();

    // Whose load space is drawn (for a pallet: the pallet seen as a load space).
    TovaroKern::Fahrzeug fahrzeug;
    Blick blick = Blick::schraeg;
    // Any change of it applies the camera preset again.
    std::int64_t blickZaehler = 0;
    // None draws the empty load space.
    std::optional<TovaroKern::Ladung> ladung;
    // The list the placements' Stueck::typ indexes: sizes, colour text, unloading stop.
    std::vector<TovaroKern::Pakettyp> typen;
    // The colour of each entry of `typen` when colouring by type (Farbpalette::typfarben: after palletizing
    // the colour of the project type a piece came from, and the pallet colour); a type without an entry takes
    // its own colour text, else the table entry at its index.
    std::vector<QColor> farben;
    // Only placements with an index below it are shown.
    std::int64_t sichtbar = alle;
    Farbmodus farbmodus = Farbmodus::typ;
    std::optional<std::int64_t> auswahl;
    // Centre of gravity in mm; the marker shows only when present.
    std::optional<TovaroKern::Schwerpunkt> schwerpunkt;
    // The allowance planning added to every piece's length and width, mm; pieces are drawn without it.
    std::int64_t zugabe = 0;
    // Placements drawn with a red glow.
    std::set<std::int64_t> rot;
    bool mitFahrzeug = false;
    // A pallet of this height (mm) drawn under the load space instead of a vehicle.
    std::optional<std::int64_t> palettenBoden;
    bool schwenken = false;
    // Called with the clicked placement, or with none when a click hits no piece.
    std::function<void(std::optional<std::int64_t>)> waehle;

    // The shown load of the workspace: its vehicle, load and types, the stepper's count, the colour mode,
    // the selection, the pieces with rule violations, the centre of gravity while every piece is shown, the
    // allowance, the camera preset with its counter and the swing, the vehicle model. No click action: the
    // caller wires the view's `waehle` to `gewaehlteKiste`.
    static Laderaum3D ausArbeitsstand(const Arbeitsstand& stand);
    // One packed pallet: the pallet area as a load space with a pallet under it, the cartons coloured by
    // type from the project's own types (`projektTypen`, which their pieces index), no marker, no allowance.
    static Laderaum3D fuerPalette(const TovaroKern::GepacktePalette& palette,
                                  const std::vector<TovaroKern::Pakettyp>& projektTypen,
                                  std::optional<std::int64_t> auswahl = std::nullopt);
    // The picture of one load in the PDF load plan: preset schraeg, all pieces, the vehicle model, the
    // centre of gravity, no selection and no red marks.
    static Laderaum3D fuerLadeplan(const Arbeitsstand& stand, const TovaroKern::Ladung& ladung,
                                   const TovaroKern::Fahrzeug& fahrzeug);

    bool mitLadung() const { return ladung.has_value(); }
    int stueckzahl() const;
    bool mitSchwerpunkt() const { return schwerpunkt.has_value(); }
    // QML forms: -1 for "all" and for no selection.
    int sichtbarFuerQml() const;
    int auswahlFuerQml() const;
};

} // namespace TovaroApp

Q_DECLARE_METATYPE(TovaroApp::Laderaum3D)
