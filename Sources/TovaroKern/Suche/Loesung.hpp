#pragma once

// A search candidate: the piece order, an orientation per position and the placement rule. The fleet filling
// turns a candidate deterministically into an Ergebnis.

#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern {

// A search candidate. `ausrichtung` has one entry per position of `reihenfolge`: an orientation index 0 to 5
// (taken modulo the type's number of orientations) or none = try every orientation. The moves keep both lists
// aligned.
struct Loesung {
    std::vector<Stueck> reihenfolge;
    std::vector<std::optional<std::int64_t>> ausrichtung;
    std::int64_t setzregel = 0;

    // A candidate in which every position may take any orientation.
    static Loesung frei(std::vector<Stueck> reihenfolge, std::int64_t setzregel);

    bool operator==(const Loesung&) const = default;
};

} // namespace TovaroKern
