#pragma once

#include "TovaroKern/Modell/Ergebnis.hpp"

#include <functional>
#include <vector>

namespace TovaroKern {

// Extra cost terms of one result: summed relative axle-load deviation `a`, mean lateral offset `s` and mean
// height `h` of the loads' centres of gravity, and a free term `f`. The axle model fills them.
struct Zusatzterme {
    double a = 0, s = 0, h = 0, f = 0;

    // The default producer of the extra terms over the given types and vehicles. It owns copies of both lists
    // and has no side effects, so the parallel search runs may call it at the same time.
    static std::function<Zusatzterme(const Ergebnis&)> standard(const std::vector<Pakettyp>& typen,
                                                                const std::vector<Fahrzeug>& fahrzeuge);

    bool operator==(const Zusatzterme&) const = default;
};

} // namespace TovaroKern
