#include "TovaroKern/Laderaum/Ladefront.hpp"

#include <algorithm>
#include <limits>

namespace TovaroKern {

namespace {

// Cells per axis at most: enough to follow the front of a semitrailer load of parcels closely, few enough to
// scan at every bound.
constexpr std::int64_t hoechstensZellen = 128;

// Whole cells of size `zelle` that any span of length `mass` covers: one cell may be cut at each end.
std::int64_t ganzeZellen(std::int64_t mass, std::int64_t zelle) {
    return mass / zelle - 1;
}

} // namespace

void Ladefront::beginne(std::int64_t B, std::int64_t H, std::int64_t breite, std::int64_t hoehe, bool an) {
    B_ = B, H_ = H;
    an_ = an && B > 0 && H > 0 && breite > 0 && hoehe > 0;
    if (!an_)
        return;
    // A quarter of the smallest piece, so that every box covers three whole cells each way, unless the space
    // would then need too many.
    w_ = std::max(breite / 4, (B + hoechstensZellen - 1) / hoechstensZellen);
    h_ = std::max(hoehe / 4, (H + hoechstensZellen - 1) / hoechstensZellen);
    w_ = std::max<std::int64_t>(w_, 1), h_ = std::max<std::int64_t>(h_, 1);
    ry_ = ganzeZellen(breite, w_), rz_ = ganzeZellen(hoehe, h_);
    if (ry_ < 1 || rz_ < 1) {
        an_ = false;
        return;
    }
    ny_ = (B + w_ - 1) / w_, nz_ = (H + h_ - 1) / h_;
    ende_.assign(static_cast<std::size_t>(ny_ * nz_), 0);
    schranke_.assign(static_cast<std::size_t>(nz_ * ny_), 0);
    veraltet_.assign(static_cast<std::size_t>(nz_), 0);
}

void Ladefront::nimm(const Quader& b) {
    if (!an_)
        return;
    // Only the part inside the space counts.
    const std::int64_t y0 = std::max<std::int64_t>(b.y, 0), y1 = std::min(b.y + b.dy, B_);
    const std::int64_t z0 = std::max<std::int64_t>(b.z, 0), z1 = std::min(b.z + b.dz, H_);
    if (y1 <= y0 || z1 <= z0)
        return;
    const auto ende = static_cast<std::int32_t>(b.x + b.dx);
    const std::int64_t ya = y0 / w_, yb = (y1 - 1) / w_, za = z0 / h_, zb = (z1 - 1) / h_;
    for (std::int64_t cz = za; cz <= zb; ++cz)
        for (std::int64_t cy = ya; cy <= yb; ++cy) {
            auto& e = ende_[static_cast<std::size_t>(cz * ny_ + cy)];
            e = std::max(e, ende);
        }
    // The bounds whose block of cells up holds one of these cells.
    for (std::int64_t c = std::max<std::int64_t>(za - rz_ + 1, 0); c <= zb; ++c)
        veraltet_[static_cast<std::size_t>(c)] = 1;
}

Ladefront::Ebene Ladefront::ebene(std::int64_t z) {
    Ebene e;
    if (!an_ || z < 0)
        return e;
    // The lowest whole cell above z, and the block of rz_ cells from it that a box at z covers.
    const std::int64_t c0 = (z + h_ - 1) / h_;
    if (c0 + rz_ > nz_ || ny_ < ry_)
        return e; // no piece fits that high
    const auto c = static_cast<std::size_t>(c0);
    const auto n = static_cast<std::size_t>(ny_);
    std::int32_t* bloecke = schranke_.data() + c * n;
    if (veraltet_[c]) {
        spalte_.assign(n, 0);
        for (std::size_t cz = c; cz < c + static_cast<std::size_t>(rz_); ++cz) {
            const std::int32_t* zeile = ende_.data() + cz * n;
            for (std::size_t cy = 0; cy < n; ++cy)
                spalte_[cy] = std::max(spalte_[cy], zeile[cy]);
        }
        // Per block of ry_ columns its farthest end, and the shallowest of the blocks up to it.
        const auto r = static_cast<std::size_t>(ry_);
        std::int32_t s = std::numeric_limits<std::int32_t>::max();
        for (std::size_t a = 0; a + r <= n; ++a) {
            std::int32_t m = 0;
            for (std::size_t cy = a; cy < a + r; ++cy)
                m = std::max(m, spalte_[cy]);
            s = std::min(s, m);
            bloecke[a] = s;
        }
        veraltet_[c] = 0;
    }
    e.bloecke_ = bloecke;
    e.w_ = static_cast<std::uint32_t>(w_);
    e.letzter_ = static_cast<std::uint32_t>(ny_ - ry_);
    return e;
}

} // namespace TovaroKern
