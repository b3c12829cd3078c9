/*
 * Builds a candidate whose orientations are all left open.
 */
#include "TovaroKern/Suche/Loesung.hpp"

#include <utility>

namespace TovaroKern {

Loesung Loesung::frei(std::vector<Stueck> reihenfolge, std::int64_t setzregel) {
    // Taken before the move below empties the list.
    const std::size_t n = reihenfolge.size();
    return {std::move(reihenfolge), std::vector<std::optional<std::int64_t>>(n), setzregel};
}

} // namespace TovaroKern
