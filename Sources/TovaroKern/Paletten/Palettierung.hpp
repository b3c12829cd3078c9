#pragma once

// Palletizing: the cartons of the types marked for it are packed onto pallets (full single-type pallets layer
// by layer, then rest and mixed pallets planned by a request of their own), and the packed pallets are loaded
// like package types of their own.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"
#include "TovaroKern/Paletten/Lagen.hpp"
#include "TovaroKern/Suche/Annealing.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace TovaroKern {

// The outcome of palletizing.
struct Palettenergebnis {
    // The types to load into vehicles: the types loaded as they are (list order); per palletized type its
    // loose copy (no pattern) or its full-pallet type; one type per rest or mixed pallet; the loose
    // leftovers.
    std::vector<Pakettyp> ladeTypen;
    // Index of a request type loaded as it is (not palletized, or fitting no pallet) → its index in
    // ladeTypen.
    std::map<std::int64_t, std::int64_t> herkunft;
    // Every packed pallet: the full pallets type by type, then the rest and mixed pallets.
    std::vector<GepacktePalette> paletten;
    // Cartons that went on no pallet, numbered as in the request, with the reason.
    std::vector<NichtLadbar> nichtPalettiert;

    bool operator==(const Palettenergebnis&) const = default;
};

namespace Palettierung {

// Packs the cartons of the types with `palettieren` onto the pallet. Of `regeln` only mindestAuflage and
// zugabe count; `palettenStapelbar` says whether loaded pallets may be stacked. The rest cartons are planned
// with the pallet's usable area as the only vehicle (`iterationen` moves, 2 runs, `seed`, at most 200
// pallets) on this thread. The ids of the pallet types are name-based on the source type's id, the type's
// index in ladeTypen and the seed, so equal calls give equal results. `faeden` is passed on to the rest plan
// (0: one thread per processor); the result does not depend on it. `abbruch` (may be null) is heard between
// the types and inside the rest plan; once it is set the result may be incomplete and must not be used.
// `frist` (a reading of Halt::uhr), when given, ends the rest plan's search by then, after its first complete
// plan (see Planer::planeOhnePaletten).
Palettenergebnis palettiere(const std::vector<Pakettyp>& typen, const Palette& palette, const Regeln& regeln,
                            bool palettenStapelbar, std::int64_t iterationen, std::uint64_t seed,
                            std::size_t faeden = 0, const Abbruch* abbruch = nullptr,
                            std::optional<std::uint64_t> frist = std::nullopt);

// The planner's palletizing step for a request with a pallet: palletizes (300 iterations, the request's
// seed), plans the returned types with Planer::planeOhnePaletten, and sets ladeTypen and paletten into the
// report's result and, through a wrapper around `fortschritt`, into every snapshot. Both steps hear the
// cancel token; stopped while packing, the report has no plan (`ohnePlan`). Against a time budget both share
// it: it counts from the start of palletizing.
Planungsbericht planeAufPaletten(const Planungsauftrag& auftrag, const Abbruch* abbruch,
                                 const Fortschritt& fortschritt, std::size_t faeden);

} // namespace Palettierung

} // namespace TovaroKern
