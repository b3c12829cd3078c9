#pragma once

// A repair pass on the search's best plan (see Reparatur.hpp for what all passes share).

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer {

// Moves a whole load to a cheaper vehicle type when all its pieces fit into one load there and that load's
// axle loads are in order or no worse than before. The number of loads never changes.
Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
// The same under a stop condition (see Reparatur.hpp).
Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt);

} // namespace TovaroKern::Planer
