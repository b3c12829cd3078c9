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

// The footprints and height ranges of every box of a load space, one array per edge, in box order: the
// bands are cut from them with a few plain array reads per box.
struct Boxen {
    std::vector<std::int32_t> x0, x1, y0, y1;
    std::vector<std::int64_t> z0, z1;
    // z0 and z1 clamped to 32 bits: compared with a height strictly inside that range they answer as z0, z1.
    std::vector<std::int32_t> z0Kurz, z1Kurz;
    std::vector<std::uint32_t> nummer; // per box its number among all boxes, in the order they came
    void leere() {
        x0.clear(), x1.clear(), y0.clear(), y1.clear(), z0.clear(), z1.clear(), z0Kurz.clear(),
            z1Kurz.clear(), nummer.clear();
    }
    // Adds box b after the others.
    void nimm(const Quader& b);
    // Adds box b to boxes ordered by their end b.x+b.dx, after those that do not end farther.
    void fuegeEin(const Quader& b);
    // In boxes so ordered: the first that ends at x or farther (their count when none does).
    std::size_t ab(std::int64_t x) const;
};

// The footprints of the boxes that meet one height band [z, z+dz), one array per edge so that the
// compaction's scans vectorise, padded to a multiple of eight footprints. The arrays may be longer than
// `laenge`; the compaction reads only that many.
struct Band {
    std::vector<std::int32_t> x0, x1, y0, y1;
    std::int64_t z = 0, dz = 0;
    std::size_t anzahl = 0; // footprints without the padding
    std::size_t laenge = 0; // footprints with the padding, a multiple of eight
    // Starts the band [z, z+dz) afresh, without footprints.
    void leere(std::int64_t z, std::int64_t dz);
    // Adds box b when it meets the band.
    void nimm(const Quader& b) {
        if (!(b.z < z + dz && b.z + b.dz > z))
            return;
        if (x0.size() > anzahl) // the padding goes before the next footprint
            x0.resize(anzahl), x1.resize(anzahl), y0.resize(anzahl), y1.resize(anzahl);
        x0.push_back(static_cast<std::int32_t>(b.x));
        x1.push_back(static_cast<std::int32_t>(b.x + b.dx));
        y0.push_back(static_cast<std::int32_t>(b.y));
        y1.push_back(static_cast<std::int32_t>(b.y + b.dy));
        ++anzahl;
    }
    // Pads to a multiple of eight; verdichte needs it.
    void fuelleAuf();
    // The band [z, z+dz) of the given boxes from box `ab` on, padded, in their order: what leere, nimm for
    // each of these boxes and fuelleAuf give, without a branch per box.
    void schneide(const Boxen& boxen, std::int64_t z, std::int64_t dz, std::size_t ab = 0);
};

// The passes of one compaction: the position after each, the last one its result. Each pass slides towards
// the front wall, then towards the side wall, from where the pass before ended (the first from the start).
struct Weg {
    std::int32_t x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
    std::uint8_t paesse = 0; // 1 to 3
    std::int64_t zielX() const { return x[paesse - 1]; }
    std::int64_t zielY() const { return y[paesse - 1]; }
};

// Slides a footprint dx × dy at (x, y) towards the front wall, then towards the side wall y = 0, until it
// touches one of the band's footprints or the wall; at most three passes. `vorneFest`: the caller knows that
// the first slide towards the front wall stays at x; `seitlichFest`: that the first slide towards the side
// wall stays at y when it starts from x. Either saves one scan of the band.
Weg verdichteWeg(const Band& band, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy,
                 bool vorneFest = false, bool seitlichFest = false);

// The result of verdichteWeg.
std::pair<std::int64_t, std::int64_t> verdichte(const Band& band, std::int64_t x, std::int64_t y,
                                                std::int64_t dx, std::int64_t dy, bool vorneFest = false,
                                                bool seitlichFest = false);

// Whether the footprint dx × dy at (x, y) overlaps one of the band's footprints: a box standing there in the
// band's height range would overlap a box.
bool trifft(const Band& band, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);

// Whether box b, added to the band, changes the compaction from (x, y) that took `weg`. A slide moves to the
// largest end among the footprints it meets, so a new footprint changes a pass only when it is met and ends
// beyond where the pass stopped; when it changes none, every pass and the result stay. Boxes that end before
// the walls (obstacles outside) must not be asked about: their ends may lie below a slide's 0 for none.
bool aendert(const Weg& weg, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy,
             const Quader& b);

} // namespace TovaroKern::Verdichtung
