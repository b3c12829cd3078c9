#include "TovaroKern/Laderaum/Ladefront.hpp"

#include <algorithm>
#include <limits>

namespace TovaroKern {

namespace {

// Cells per axis at most: enough to follow the front of a semitrailer load of parcels closely, few enough to
// keep every block up to date.
constexpr std::int64_t hoechstensZellen = 128;

// Whole cells of size `zelle` that any span of length `mass` covers: one cell may be cut at each end.
std::int64_t ganzeZellen(std::int64_t mass, std::int64_t zelle) {
    return mass / zelle - 1;
}

// The largest of the block sizes r that a span of `ganze` whole cells holds (the first always does).
std::size_t stufe(const std::array<std::int64_t, Ladefront::stufen>& r, std::int64_t ganze) {
    std::size_t s = 0;
    while (s + 1 < r.size() && r[s + 1] <= ganze)
        ++s;
    return s;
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
    ry_[0] = ganzeZellen(breite, w_), rz_[0] = ganzeZellen(hoehe, h_);
    if (ry_[0] < 1 || rz_[0] < 1) {
        an_ = false;
        return;
    }
    for (std::size_t s = 1; s < stufen; ++s)
        ry_[s] = 2 * ry_[s - 1], rz_[s] = 2 * rz_[s - 1];
    ny_ = (B + w_ - 1) / w_, nz_ = (H + h_ - 1) / h_;
    const auto n = static_cast<std::size_t>(nz_) * klassen * static_cast<std::size_t>(ny_);
    block_.assign(n, 0);
    schranke_.assign(n, 0);
    veraltetAb_.assign(static_cast<std::size_t>(nz_) * klassen, static_cast<std::uint32_t>(ny_));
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
    const auto n = static_cast<std::size_t>(ny_);
    // Every block within the space that holds one of the cells the box reaches into.
    for (std::size_t sz = 0; sz < stufen; ++sz)
        for (std::int64_t c0 = std::max<std::int64_t>(za - rz_[sz] + 1, 0); c0 <= std::min(zb, nz_ - rz_[sz]);
             ++c0)
            for (std::size_t sy = 0; sy < stufen; ++sy) {
                const std::int64_t von = std::max<std::int64_t>(ya - ry_[sy] + 1, 0),
                                   bis = std::min(yb, ny_ - ry_[sy]);
                if (von > bis)
                    continue;
                const std::size_t k = static_cast<std::size_t>(c0) * klassen + sy * stufen + sz;
                std::int32_t* bloecke = block_.data() + k * n;
                for (std::int64_t a = von; a <= bis; ++a)
                    bloecke[a] = std::max(bloecke[a], ende);
                veraltetAb_[k] = std::min(veraltetAb_[k], static_cast<std::uint32_t>(von));
            }
}

std::uint8_t Ladefront::klasse(std::int64_t dy, std::int64_t dz) const {
    if (!an_)
        return kleinsteKlasse;
    return static_cast<std::uint8_t>(stufe(ry_, ganzeZellen(dy, w_)) * stufen +
                                     stufe(rz_, ganzeZellen(dz, h_)));
}

Ladefront::Ebene Ladefront::ebene(std::int64_t z) {
    Ebene e;
    if (!an_ || z < 0)
        return e;
    // The lowest whole cell above z, from which a box at z covers its blocks up.
    const std::int64_t c0 = (z + h_ - 1) / h_;
    if (c0 + rz_[0] > nz_ || ny_ < ry_[0])
        return e; // no piece fits that high
    const auto n = static_cast<std::size_t>(ny_);
    const std::size_t k0 = static_cast<std::size_t>(c0) * klassen;
    for (std::size_t k = 0; k < klassen; ++k) {
        std::uint32_t& ab = veraltetAb_[k0 + k];
        if (ab >= n)
            continue;
        // The smallest block up to each first cell, afresh from the first block that rose.
        const std::int32_t* bloecke = block_.data() + (k0 + k) * n;
        std::int32_t* s = schranke_.data() + (k0 + k) * n;
        std::int32_t m = ab > 0 ? s[ab - 1] : std::numeric_limits<std::int32_t>::max();
        for (std::size_t a = ab; a < n; ++a)
            s[a] = m = std::min(m, bloecke[a]);
        ab = static_cast<std::uint32_t>(n);
    }
    e.bloecke_ = schranke_.data() + k0 * n;
    e.w_ = static_cast<std::uint32_t>(w_);
    e.n_ = static_cast<std::uint32_t>(n);
    for (std::size_t sy = 0; sy < stufen; ++sy)
        for (std::size_t sz = 0; sz < stufen; ++sz)
            e.letzter_[sy * stufen + sz] =
                static_cast<std::uint32_t>(std::max<std::int64_t>(ny_ - ry_[sy], 0));
    return e;
}

} // namespace TovaroKern
