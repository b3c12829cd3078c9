#pragma once

// The repair passes that the search driver runs on its best plan, in this order: emptying the last vehicle
// (`nachfuellen`), axle-load repair (`achslastTeilen`), moving whole loads to cheaper vehicles
// (`verkleinern`) and evening out the payload shares (`gleichmaessig`). Each takes a plan and its request and
// returns a new plan in which every piece of the input is still either placed exactly once or listed as
// unplaced. They rebuild loads piece by piece through the load space, read `typen` of the request as the list
// the placements refer to, and pass `ladeTypen` and `paletten` through unchanged. Pure; none looks at a
// cancel token.

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer {

// Moves the pieces of the last load into the earlier loads and drops it when all of them found a place, as
// often as that works; a cycle that cannot empty the last load is undone and ends the pass.
Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);

// Repairs loads whose axle loads are out of bounds: first by shifting the load towards the door, then by
// taking single pieces out, which are planned into further vehicles (at most 50 rounds).
Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);

// Moves a whole load to a cheaper vehicle type when all its pieces fit into one load there and that load's
// axle loads are in order or no worse than before. The number of loads never changes.
Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);

// Evens out how heavily the loads use their payload by moving single pieces from the most to the least loaded
// vehicle, never emptying a load (at most 500 moves). The number of loads never changes.
Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);

} // namespace TovaroKern::Planer
