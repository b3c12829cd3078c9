#pragma once

// What the planner of a rest must not use around the pieces that stay. Those pieces are obstacles to it, and
// an obstacle carries any load and never stands in the way of an unloading stop; the rule check of the whole
// load then refuses a rest planned onto a piece that may not carry it. Boxes that close such space off let a
// second plan go around the pieces as they are.

#include "TovaroKern/Modell/Modell.hpp"

#include <span>
#include <vector>

namespace TovaroKern::Nachbessern {

// Extra obstacles for planning the pieces `rest` beside the placements `fest` that stay in `fahrzeug`
// (`typen` is the list both refer to). A fixed piece on which no piece of the rest may stand is closed up to
// the roof: one that is not stackable, one whose maximum load on top, less what the fixed pieces already put
// on it, is below the lightest piece of the rest, one unloaded earlier than every piece of the rest (with
// unloading stops respected), and one that stands on a closed one. Under access from the rear, a piece
// unloaded earlier than every piece of the rest also closes its way to the door. Empty when nothing is
// closed.
std::vector<Quader> sperrraeume(std::span<const Platzierung> fest, std::span<const Platzierung> rest,
                                const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                                const Regeln& regeln);

} // namespace TovaroKern::Nachbessern
