#pragma once

// What the scene builder draws for a description, as plain values: the room (floor, walls, obstacles), its
// grid lines, one box per placement with its colour, and the two signatures that decide when the room and
// the boxes must be built again. Pure functions; the scene builder (Laderaum3DKoordinator) holds the
// results and the 3D view (LadeAnsicht.qml) draws them.

#include "TovaroApp/Ansichten/Fahrzeugmodell/Fahrzeugmodell.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"

#include <QColor>
#include <QVector3D>

#include <optional>
#include <string>
#include <vector>

namespace TovaroApp::Laderaum3DSzene {

// Everything the room and the model are built from, as values: the load-space size, the obstacles, the
// model's key, whether a vehicle model and which pallet floor is drawn.
struct RaumSignatur {
    std::int64_t laenge = 0, breite = 0, hoehe = 0;
    std::vector<TovaroKern::Quader> hindernisse;
    Fahrzeugmodell::Schluessel modell;
    bool mitFahrzeug = false;
    std::int64_t palettenBoden = 0;
    bool operator==(const RaumSignatur&) const = default;
};

// Everything the boxes are built from: the placements, what of each type decides a box's colour and true
// size, the colour mode and the allowance. Without a load only the colour mode counts.
struct LadungSignatur {
    struct Typ {
        std::optional<std::string> farbe;
        std::int64_t abladestelle = 1;
        std::int64_t laenge = 0, breite = 0, hoehe = 0;
        bool operator==(const Typ&) const = default;
    };
    bool mitLadung = false;
    std::vector<TovaroKern::Platzierung> platzierungen;
    std::vector<Typ> typen;
    std::vector<QRgb> farben;
    Farbmodus farbmodus = Farbmodus::typ;
    std::int64_t zugabe = 0;
    bool operator==(const LadungSignatur&) const = default;
};

RaumSignatur raumSignatur(const Laderaum3D& bild);
LadungSignatur signatur(const Laderaum3D& bild);

// Floor, the three walls (none at the door end, no roof) and the obstacles; parts without a size are left
// out.
std::vector<Szenenteil> raum(const TovaroKern::Fahrzeug& fahrzeug);

// The floor grid as pairs of line ends: lines across at every whole metre up to the door end, then lines
// along every half metre up to the far side, a little above the floor.
std::vector<QVector3D> gitter(const TovaroKern::Fahrzeug& fahrzeug);
// The most lines drawn in either direction (a 100 m load space needs 101 across and 201 along).
inline constexpr int maxGitterlinien = 201;

// One drawn piece: its true size (without the allowance) standing on the bottom of its placement box,
// centred on the box's footprint.
struct Kiste {
    QVector3D mitte;
    QVector3D groesse;
    QColor farbe;
};

// One box per placement, in placement order; a box with a non-positive extent gets size 0 (drawn as
// nothing, never picked) so that the indices stay those of the placements.
std::vector<Kiste> kisten(const Laderaum3D& bild);

// The colour of the pieces of type index `typ` in the picture.
QColor kistenfarbe(const Laderaum3D& bild, std::int64_t typ);

} // namespace TovaroApp::Laderaum3DSzene
