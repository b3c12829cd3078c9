#pragma once

// A repair pass on the search's best plan (see Reparatur.hpp for what all passes share).

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer {

// Moves the pieces of the last load into the earlier loads and drops it when all of them found a place, as
// often as that works; a cycle that cannot empty the last load is undone and ends the pass.
Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
// The same under a stop condition (see Reparatur.hpp).
Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt);

} // namespace TovaroKern::Planer
