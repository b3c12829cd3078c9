#pragma once

// Services on a finished plan: re-planning the rest of one load from a step of its loading order and moving
// one piece by hand. Pure functions over the load records; the first runs the whole search. The
// what-is-missing analysis is in WasFehlt.hpp.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern::Nachbessern {

// Keeps the first `fest` placements of the loading order where they stand (clamped to 0 … their number) and
// plans the rest anew into the space they leave. `typen` is the list the load's pieces refer to, `fahrzeug`
// the load's vehicle. The rest keeps its pieces' numbers. When the first plan breaks a rule, a second one
// keeps the rest off the fixed pieces that may carry none of it (Sperrraeume.hpp). Returns the load unchanged
// when nothing is left to plan, and none when the rest does not fit or the whole load breaks a rule (axle
// loads included).
std::optional<Ladung> neuAbHier(const Ladung& ladung, std::int64_t fest, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t iterationen,
                                std::uint64_t seed);

// A copy of the load with placement `index` shifted by dx, dy, dz mm and, with `drehen`, turned about the
// vertical axis in place (its extents dx and dy exchanged). An invalid index changes nothing. Tests nothing:
// the caller judges the result with the rule checker.
Ladung bewegt(const Ladung& ladung, std::int64_t index, std::int64_t dx, std::int64_t dy, std::int64_t dz,
              bool drehen);

} // namespace TovaroKern::Nachbessern
