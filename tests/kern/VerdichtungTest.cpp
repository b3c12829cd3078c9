// The compaction's height bands cut from all boxes at once (or from those ending at a front or beyond)
// against the band collected box by box, and the overlap test of a footprint against the plain one, on random
// boxes.

#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using namespace TovaroKern;

namespace {

// The footprints a band holds, padding included.
std::vector<std::int32_t> kanten(const Verdichtung::Band& b) {
    std::vector<std::int32_t> k;
    for (std::size_t i = 0; i < b.laenge; ++i)
        k.insert(k.end(), {b.x0[i], b.x1[i], b.y0[i], b.y1[i]});
    return k;
}

} // namespace

TEST(Verdichtung, GeschnittenesBandGleichtDemGesammelten) {
    constexpr std::int64_t gross = std::int64_t{1}
                                   << 40; // heights far beyond 32 bits (obstacles may lie anywhere)
    SplitMix64 g{7};
    for (int fall = 0; fall < 300; ++fall) {
        Verdichtung::Boxen alle;
        std::vector<Quader> boxen;
        // Up to five blocks of eight and a rest, so that both the blocks and the rest are cut.
        for (std::int64_t n = g.ganz(0, 45); n-- > 0;) {
            Quader b{g.ganz(-100, 3000), g.ganz(-100, 2000), g.ganz(0, 2000),
                     g.ganz(1, 800),     g.ganz(1, 800),     g.ganz(1, 800)};
            if (g.ganz(8) == 0)
                b.z = g.ganz(2) ? gross : -gross;
            boxen.push_back(b);
            alle.nimm(b);
        }
        // Bands that start or end right at a box's bottom or top, and some anywhere.
        std::int64_t z = g.ganz(0, 2000), dz = g.ganz(1, 800);
        if (!boxen.empty() && g.ganz(2)) {
            const Quader& b =
                boxen[static_cast<std::size_t>(g.ganz(static_cast<std::int64_t>(boxen.size())))];
            z = g.ganz(2) ? b.z + b.dz : b.z - dz;
        }
        Verdichtung::Band gesammelt, geschnitten;
        gesammelt.leere(z, dz);
        for (const Quader& b : boxen)
            gesammelt.nimm(b);
        gesammelt.fuelleAuf();
        // A band cut before from more boxes leaves longer arrays behind, which the next cut must not read.
        geschnitten.schneide(alle, 0, std::numeric_limits<std::int32_t>::max() / 2);
        geschnitten.schneide(alle, z, dz);
        ASSERT_EQ(geschnitten.anzahl, gesammelt.anzahl) << "Fall " << fall;
        ASSERT_EQ(kanten(geschnitten), kanten(gesammelt)) << "Fall " << fall;

        // The boxes ordered by their end towards the door, cut from the first that ends at a front or beyond:
        // the band of exactly those boxes.
        Verdichtung::Boxen geordnet;
        for (const Quader& b : boxen)
            geordnet.fuegeEin(b);
        std::vector<Quader> nachEnde = boxen;
        std::stable_sort(nachEnde.begin(), nachEnde.end(),
                         [](const Quader& a, const Quader& b) { return a.x + a.dx < b.x + b.dx; });
        const std::int64_t front = g.ganz(-200, 3500);
        Verdichtung::Band abFront, gesammeltAbFront;
        gesammeltAbFront.leere(z, dz);
        for (const Quader& b : nachEnde)
            if (b.x + b.dx >= front)
                gesammeltAbFront.nimm(b);
        gesammeltAbFront.fuelleAuf();
        abFront.schneide(geordnet, z, dz, geordnet.ab(front));
        ASSERT_EQ(kanten(abFront), kanten(gesammeltAbFront)) << "Fall " << fall;

        // The overlap of a footprint with the band's footprints, as the plain test of each box says it.
        for (int probe = 0; probe < 20; ++probe) {
            const Quader c{g.ganz(-100, 3000), g.ganz(-100, 2000), z, g.ganz(1, 800), g.ganz(1, 800), dz};
            bool erwartet = false;
            for (const Quader& b : boxen)
                erwartet = erwartet || (b.x < c.x + c.dx && c.x < b.x + b.dx && b.y < c.y + c.dy &&
                                        c.y < b.y + b.dy && b.z < c.z + c.dz && c.z < b.z + b.dz);
            ASSERT_EQ(Verdichtung::trifft(geschnitten, c.x, c.y, c.dx, c.dy), erwartet) << "Fall " << fall;
        }
    }
}
