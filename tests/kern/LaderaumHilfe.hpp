#pragma once

// The invariant check shared by the load-space tests.

#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace TovaroKern::Test {

inline bool ueberXY(const Quader& a, const Quader& b) {
    return a.x < b.x + b.dx && b.x < a.x + a.dx && a.y < b.y + b.dy && b.y < a.y + a.dy;
}

// The invariants every filled load space keeps: no piece overlaps another box, every piece lies inside, every
// piece off the floor has its least support share on stackable boxes, no box carries above its maximum,
// floor-only pieces stand on the floor, and the carried loads equal a recomputation from scratch.
inline void pruefeInvarianten(const Laderaum& r, const std::vector<TypDaten>& typen, double auflage,
                              const std::string& wo) {
    const auto& k = r.boxen();
    const auto n0 = static_cast<std::size_t>(r.anzahlHindernisse());
    for (std::size_t i = n0; i < k.size(); ++i) {
        const Quader& a = k[i];
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.z >= 0 && a.x + a.dx <= r.laenge() &&
                    a.y + a.dy <= r.breite() && a.z + a.dz <= r.hoehe())
            << wo << " box " << i << " outside";
        std::int64_t flaeche = 0;
        for (std::size_t j = 0; j < k.size(); ++j) {
            const Quader& b = k[j];
            ASSERT_FALSE(j != i && ueberXY(a, b) && a.z < b.z + b.dz && b.z < a.z + a.dz)
                << wo << " boxes " << i << " and " << j << " overlap";
            if (ueberXY(a, b) && b.z + b.dz == a.z && a.z > 0) {
                ASSERT_TRUE(r.tragfaehig()[j]) << wo << " box " << i << " on non-stackable " << j;
                flaeche += (std::min(a.x + a.dx, b.x + b.dx) - std::max(a.x, b.x)) *
                           (std::min(a.y + a.dy, b.y + b.dy) - std::max(a.y, b.y));
            }
        }
        ASSERT_TRUE(a.z == 0 ||
                    static_cast<double>(flaeche) >= static_cast<double>(a.dx * a.dy) * auflage - 1e-6)
            << wo << " box " << i << " lacks support";
        ASSERT_TRUE(a.z == 0 || !typen[static_cast<std::size_t>(r.boxTypen()[i])].nurBoden)
            << wo << " floor-only box " << i;
        ASSERT_TRUE(!r.maxlast()[i] || r.getragen()[i] <= *r.maxlast()[i] + 1e-6)
            << wo << " box " << i << " overloaded";
    }
    const auto neu = Laderaum::lastenNeu(k, r.boxGewichte(), r.maxlast());
    ASSERT_TRUE(neu.has_value()) << wo;
    for (std::size_t i = n0; i < k.size(); ++i)
        ASSERT_NEAR(neu->getragen[i], r.getragen()[i], 1e-6) << wo << " carried load of box " << i;
}

} // namespace TovaroKern::Test
