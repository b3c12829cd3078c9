/*
 * Finds a piece's pallet by counting, in list order, only pallets of its load type: nr 1 gives the
 * second.
 */
#include "TovaroKern/Modell/Ergebnis.hpp"

namespace TovaroKern {

const GepacktePalette* Ergebnis::palette(const Stueck& s) const {
    if (!paletten)
        return nullptr;
    std::int64_t position = 0;
    for (const auto& p : *paletten) {
        if (p.ladeTyp != s.typ)
            continue;
        if (position == s.nr)
            return &p;
        ++position;
    }
    return nullptr;
}

} // namespace TovaroKern
