#pragma once

// A repair pass on the search's best plan (see Reparatur.hpp for what all passes share).

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer {

// Repairs loads whose axle loads are out of bounds: first by shifting the load towards the door, then by
// taking single pieces out, which are planned into further vehicles (at most 50 rounds).
Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
// The same under a stop condition (see Reparatur.hpp).
Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt);

} // namespace TovaroKern::Planer
