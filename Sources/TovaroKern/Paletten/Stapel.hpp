#pragma once

// How the layers of a full pallet stand. A bonding pallet turns every second layer by a half turn about the
// centre of its usable area. Where the layer pattern does not cover the area symmetrically, a turned carton
// rests on the layer below only in part and passes its load onto fewer cartons than a straight column would,
// so the bond can break the support share or a carton's maximum load on top. The stack keeps the bond where
// it keeps those rules and stands in straight columns where it does not.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"
#include "TovaroKern/Paletten/Lagen.hpp"

#include <vector>

namespace TovaroKern::Palettierung {

// The rules among the cartons of one pallet: the request's support share and allowance. Unloading stops and a
// loadable order concern the pallets in the vehicle, not the cartons on them.
Regeln regelnAufPalette(const Regeln& regeln);

// The stacking of a full pallet: its pattern and whether every second layer is turned.
struct Stapel {
    Muster muster;
    bool verbund = false;
    bool operator==(const Stapel&) const = default;
};

// The stacking of the full pallets of `typ` from its pattern `m` that keeps the rules among the cartons as
// the rule checker measures them in the pallet seen as a load space: bonded when the pallet bonds and the
// bonded stack keeps them, else in straight columns. Straight columns keep them wherever the pattern's layer
// count does; only where that count meets a limit within the rounding tolerance of its quotient alone, or the
// support share asks for more than a whole base, does the stack lose top layers, and a single layer its last
// cartons, until it keeps them.
Stapel stapel(const Muster& m, const Pakettyp& typ, const Palette& palette, const Regeln& regeln);

// The carton boxes of a stack in pallet coordinates: layer by layer from the bottom, each layer in the
// pattern's order, a turned layer being the pattern turned by a half turn about the centre of the usable
// area.
std::vector<Quader> quader(const Stapel& s, const Palette& palette);

} // namespace TovaroKern::Palettierung
