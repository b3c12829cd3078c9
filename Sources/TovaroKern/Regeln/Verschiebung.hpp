#pragma once

// Shifting a whole load towards the door to put its axle loads in order. The search for the shift asks the
// rule checker whether a shift adds a violation, so it sits above both the axle model and the checker.

#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern::Achslast {

// The smallest shift towards the door (a multiple of 10 mm) that puts the axle loads in order and adds no
// rule violation the unshifted load does not already have; 0 when the axles are in order already; none when
// no shift within the free room helps or the question does not apply (no axle data, empty or weightless
// load).
std::optional<std::int64_t> verschiebung(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                         const Fahrzeug& fahrzeug, const Regeln& regeln);

// The load with every placement moved by `um` along x; nothing else changes.
Ladung verschoben(const Ladung& ladung, std::int64_t um);

} // namespace TovaroKern::Achslast
