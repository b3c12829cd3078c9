#pragma once

// The compaction of a candidate (part of the load space's placement search): a footprint slides towards the
// front wall, then towards the side wall y = 0, until it touches a footprint of the same height band or the
// wall. It looks at footprints only and tests nothing else.

#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace TovaroKern::Verdichtung {

// The footprint [x0, x1) × [y0, y1) of a box; 32 bits keep the compaction's working set small.
struct Grundriss {
    std::int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The footprints of the boxes that meet one height band [z, z+dz), one array per edge so that the
// compaction's scans vectorise. `gueltig` while it holds the footprints of band z, dz.
struct Band {
    std::vector<std::int32_t> x0, x1, y0, y1;
    std::int64_t z = 0, dz = 0;
    bool gueltig = false;
    // Inline: it runs for every box of every band the search collects.
    void nimm(const Quader& b) {
        x0.push_back(static_cast<std::int32_t>(b.x));
        x1.push_back(static_cast<std::int32_t>(b.x + b.dx));
        y0.push_back(static_cast<std::int32_t>(b.y));
        y1.push_back(static_cast<std::int32_t>(b.y + b.dy));
    }
    // Pads to a multiple of four; verdichte needs it.
    void fuelleAuf();
};

// Slides a footprint dx × dy at (x, y) towards the front wall, then towards the side wall y = 0, until it
// touches one of the band's footprints or the wall; at most three passes.
std::pair<std::int64_t, std::int64_t> verdichte(const Band& band, std::int64_t x, std::int64_t y,
                                                std::int64_t dx, std::int64_t dy);

} // namespace TovaroKern::Verdichtung
