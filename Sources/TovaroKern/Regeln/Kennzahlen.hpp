#pragma once

#include "TovaroKern/Modell/Modell.hpp"

#include <optional>
#include <vector>

namespace TovaroKern {

// Weight-weighted centre of the boxes of a load, mm in load-space axes.
struct Schwerpunkt {
    double x = 0, y = 0, z = 0;
    bool operator==(const Schwerpunkt&) const = default;
};

// Key figures of one load. Shares are not clamped: an overloaded load has a weight share above 1.
struct Kennzahlen {
    std::int64_t stueckzahl = 0;
    double volumenAnteil = 0;
    double gewicht = 0;
    double gewichtAnteil = 0;
    std::optional<Schwerpunkt> schwerpunkt; // none when the load weighs nothing
    std::int64_t belegteLaenge = 0;

    // `typen` is the list the placements' Stueck::typ indexes; `fahrzeug` the vehicle (or pallet as vehicle).
    static Kennzahlen berechne(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                               const Fahrzeug& fahrzeug);

    bool operator==(const Kennzahlen&) const = default;
};

} // namespace TovaroKern
