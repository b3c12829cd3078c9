#pragma once

// The planner's entry: plans a whole fleet loading from a request. When the request has a pallet and cartons
// marked for it, they are palletized first and the packed pallets planned with the loose cartons; the search
// itself is Planer::planeOhnePaletten.

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Annealing.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace TovaroKern::Planer {

// Plans the request and blocks the calling thread until the report is ready. `abbruch` (may be null) is heard
// at every placement of every step (palletizing, start plans, runs, repair passes): the search then ends at
// once and reports its best complete plan so far with `abgebrochen`, or, stopped before the first complete
// plan, no plan at all (`ohnePlan`). A time budget holds the same way for the search: once it is spent the
// search ends with its best plan, the first complete plan being the one thing always finished; the repair
// passes on that plan then run to their end, whatever is left of the budget. An empty `zusatz` means
// Zusatzterme::standard over the request's types and vehicles. `fortschritt` (may be empty) is called from
// the worker threads, outside every lock, at most once per 200 ms with a strictly falling cost; the caller
// hops to its own thread. `faeden` is the size of the thread pool of the runs (0: one per processor);
// with an iteration count the report does not depend on it nor on thread timing, unless cancelled.
Planungsbericht plane(const Planungsauftrag& auftrag, const Abbruch* abbruch = nullptr,
                      Zusatzerzeuger zusatz = {}, const Fortschritt& fortschritt = {},
                      std::size_t faeden = 0);

// The default number of parallel runs: the processors less one for the user interface, at least 1.
std::int64_t standardLaeufe();

// The naive comparison plan with one vehicle type: every type unturned and on the floor, pieces in type
// order, placement rule 0, at most 50 loads; every load refers to vehicle index 0. `abbruch` (may be null) is
// heard at every placement: set before the plan is complete, it gives none, since a plan cut short would
// pass for a worse one.
std::optional<Ergebnis> einfach(const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                                const Regeln& regeln, const Abbruch* abbruch = nullptr);

} // namespace TovaroKern::Planer
