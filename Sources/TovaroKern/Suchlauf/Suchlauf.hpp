#pragma once

// One search over a request's types as they stand, without palletizing: it computes the lower bounds, orders
// the pieces, runs the parallel annealing runs for one vehicle sequence after another within the time budget
// or iteration count, keeps the cheapest result of all runs, applies the repair passes and reports. The
// planner's entry runs it, after palletizing when the request asks for that; palletizing runs it for the
// rest pallets.

#include "TovaroKern/Suche/Annealing.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace TovaroKern::Planer {

// Planer::plane without its palletizing step: the request's pallet is not looked at. The arguments and the
// report are those of Planer::plane. `frist` (a reading of Halt::uhr) is the deadline of an enclosing step
// whose time budget this search shares, palletizing and its rest plan: the search ends by it, whether it runs
// against its own budget (then the earlier of the two counts) or counts moves; its first complete plan is
// still always finished, and the repair passes on its best plan run to their end (only the token stops
// them).
Planungsbericht planeOhnePaletten(const Planungsauftrag& auftrag, const Abbruch* abbruch,
                                  Zusatzerzeuger zusatz, const Fortschritt& fortschritt, std::size_t faeden,
                                  std::optional<std::uint64_t> frist = std::nullopt);

// The time budget as whole nanoseconds of the monotonic clock. A budget that is not a finite number of at
// least 0 seconds, or whose nanoseconds do not fit 64 unsigned bits, is clamped: NaN and negative budgets to
// 0, too large ones (and +infinity) to the largest count.
std::uint64_t budgetNanos(double sekunden);

// The clock reading (Halt::uhr) a time budget of `sekunden` from now, the budget clamped as by budgetNanos
// and the reading held at the largest one instead of wrapping.
std::uint64_t fristNach(double sekunden);

} // namespace TovaroKern::Planer
