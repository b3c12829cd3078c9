#pragma once

// Layer patterns for pallets: how many cartons of one type fit in one layer on the pallet area, in which
// positions, and how many such layers may be stacked.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"

#include "TovaroKern/Daten/Json.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern {

// One carton's footprint in a layer: x along the pallet's length, y along its width, origin at the corner of
// the usable area, mm.
struct Rechteck {
    std::int64_t x = 0, y = 0, dx = 0, dy = 0;
    bool operator==(const Rechteck&) const = default;
};

// One layer pattern: the footprints in the order they were laid, and the area bound ⌊(L·B)/(l·b)⌋.
struct Lage {
    std::vector<Rechteck> rechtecke;
    std::int64_t schranke = 0;

    std::int64_t anzahl() const { return static_cast<std::int64_t>(rechtecke.size()); }
    // The layer holds as many cartons as the area allows, so no pattern can hold more.
    bool bewiesen() const { return anzahl() == schranke; }

    bool operator==(const Lage&) const = default;
};

// JSON forms with the field names as keys (no stored document holds them). Reading throws JsonFehler.
Json::Wert schreibeRechteck(const Rechteck& r);
Rechteck leseRechteck(const Json::Leser& l);
Json::Wert schreibeLage(const Lage& l);
Lage leseLage(const Json::Leser& l);

namespace Palettierung {

// The chosen stacking of one type on one pallet.
struct Muster {
    std::int64_t hoehe = 0; // height of one layer
    Lage lage;              // the pattern of every layer
    std::int64_t lagen = 1; // number of layers, at least 1

    std::int64_t jePalette() const { return lagen * lage.anzahl(); }
    bool operator==(const Muster&) const = default;
};

// The best layer of l × b rectangles on an L × B area. Without drehen a plain grid with l along the length;
// with drehen a two-stage guillotine search over both orientations, the first best division found in a fixed
// order (block before cuts, cuts across the length before cuts across the width, smaller cut positions
// first).
Lage besteLage(std::int64_t L, std::int64_t B, std::int64_t l, std::int64_t b, bool drehen);

// The stacking with the most cartons per pallet over the orientations the type's turning freedom allows, with
// the allowance on the carton's length and width; none when no orientation puts a carton on the pallet. The
// layer count assumes straight columns; a carton that is not stackable or must stand on the floor gets one
// layer.
std::optional<Muster> muster(const Pakettyp& typ, const Palette& palette, std::int64_t zugabe);

} // namespace Palettierung

} // namespace TovaroKern
