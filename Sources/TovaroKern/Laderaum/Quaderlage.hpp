#pragma once

// How two boxes lie to each other, as the load space's admissibility test asks it: overlap along each axis,
// the relations of a box b to a box n (above, below, towards the door or the front wall, beside it), the
// area of their overlapping footprints, and whether boxes on both sides bar the way in from the side. Boxes
// are half-open, so boxes that touch do not overlap. Inline: the test runs them for every candidate.

#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>
#include <cstdint>

namespace TovaroKern::Quaderlage {

inline bool inX(const Quader& a, const Quader& b) {
    return a.x < b.x + b.dx && b.x < a.x + a.dx;
}
inline bool inY(const Quader& a, const Quader& b) {
    return a.y < b.y + b.dy && b.y < a.y + a.dy;
}
inline bool inZ(const Quader& a, const Quader& b) {
    return a.z < b.z + b.dz && b.z < a.z + a.dz;
}

// Relations of box b to box n.
inline bool ueber(const Quader& b, const Quader& n) {
    return b.z >= n.z + n.dz && inX(b, n) && inY(b, n);
}
inline bool unter(const Quader& b, const Quader& n) {
    return b.z + b.dz <= n.z && inX(b, n) && inY(b, n);
}
inline bool zurTuer(const Quader& b, const Quader& n) {
    return b.x >= n.x + n.dx && inY(b, n) && inZ(b, n);
}
inline bool zurStirnwand(const Quader& b, const Quader& n) {
    return b.x + b.dx <= n.x && inY(b, n) && inZ(b, n);
}
inline bool linksDaneben(const Quader& b, const Quader& n) {
    return b.y + b.dy <= n.y && inX(b, n) && inZ(b, n);
}
inline bool rechtsDaneben(const Quader& b, const Quader& n) {
    return b.y >= n.y + n.dy && inX(b, n) && inZ(b, n);
}

inline std::int64_t flaeche(const Quader& a, const Quader& b) {
    return (std::min(a.x + a.dx, b.x + b.dx) - std::max(a.x, b.x)) *
           (std::min(a.y + a.dy, b.y + b.dy) - std::max(a.y, b.y));
}

// Whether a box can be reached from the side: blocked when boxes lie on both sides of it and, for access from
// both the rear and the side, also towards the door.
struct Seitensperre {
    bool tuer = false, links = false, rechts = false;
    void nimm(const Quader& b, const Quader& n) {
        tuer = tuer || zurTuer(b, n);
        links = links || linksDaneben(b, n);
        rechts = rechts || rechtsDaneben(b, n);
    }
    bool gesperrt(Zugang zugang) const { return links && rechts && (zugang == Zugang::seite || tuer); }
};

} // namespace TovaroKern::Quaderlage
