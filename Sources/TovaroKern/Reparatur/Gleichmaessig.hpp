#pragma once

// A repair pass on the search's best plan (see Reparatur.hpp for what all passes share).

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer {

// Evens out how heavily the loads use their payload by moving single pieces from the most to the least loaded
// vehicle, never emptying a load (at most 500 moves). The number of loads never changes.
Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
// The same under a stop condition (see Reparatur.hpp).
Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt);

} // namespace TovaroKern::Planer
