#pragma once

// The random neighbour move of the search: one step from a candidate to the next.

#include "TovaroKern/Modell/Zufall.hpp"
#include "TovaroKern/Suche/Loesung.hpp"

namespace TovaroKern::Annealing {

// One random neighbour of the candidate; advances the run's generator in a fixed draw order.
Loesung zug(const Loesung& loesung, SplitMix64& zufall);

// The same move made on the candidate itself, without allocating: zug(l, z) is a copy of l after ziehe(l, z).
void ziehe(Loesung& loesung, SplitMix64& zufall);

} // namespace TovaroKern::Annealing
