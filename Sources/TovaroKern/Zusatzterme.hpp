#pragma once

namespace TovaroKern {

// Extra cost terms of one result: summed relative axle-load deviation `a`, mean lateral offset `s` and mean
// height `h` of the loads' centres of gravity, and a free term `f`. The axle model fills them.
struct Zusatzterme {
    double a = 0, s = 0, h = 0, f = 0;
    bool operator==(const Zusatzterme&) const = default;
};

} // namespace TovaroKern
