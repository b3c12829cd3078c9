#pragma once

// The what-is-missing analysis on a finished plan: which relaxation of the request would save a vehicle. It
// runs the whole planner once per relaxation.

#include "TovaroKern/Nachbessern/Lockerung.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstdint>
#include <vector>

namespace TovaroKern::Nachbessern {

// The relaxations of `auftrag` (one at a time) with which a plan needs fewer loads than `basis` and leaves no
// more pieces unplaced than `nichtLadbar`, the counts of the plan compared with; fewest loads first, equal
// counts in the order tried. Each variant is one search counting `iterationen` moves per run. A triggered
// `abbruch` (may be null) ends the analysis with what was found so far.
std::vector<Lockerung> wasFehlt(const Planungsauftrag& auftrag, std::int64_t basis, std::int64_t nichtLadbar,
                                std::int64_t iterationen, const Abbruch* abbruch);

} // namespace TovaroKern::Nachbessern
