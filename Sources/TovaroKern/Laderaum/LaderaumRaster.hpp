#pragma once

// A uniform grid over a load space that lists, per cell, the boxes reaching into it, so that the placement
// search looks only at the boxes near a candidate instead of at all of them. Part of the load space, not used
// elsewhere.

#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace TovaroKern {

class LaderaumRaster {
  public:
    // A grid over [0, L) × [0, B) × [0, H) with cubic cells of about `zelle` mm, coarsened until the number
    // of cells stays small.
    void baue(std::int64_t L, std::int64_t B, std::int64_t H, std::int64_t zelle);
    // Registers box i in the cells its part inside the space reaches; a box wholly outside goes to `aussen`.
    void fuegeEin(const Quader& b, std::uint32_t i);

    // Calls f(i) for every box registered in a cell that meets the region [x0, x1) × [y0, y1) × [z0, z1)
    // (clipped to the space), once per such cell, so a box may come more than once; f returns false to stop.
    // Returns false when stopped. Boxes wholly outside the space are not visited (see aussen()).
    template <class F>
    bool jeBox(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::int64_t z0,
               std::int64_t z1, F f) const {
        int ax, bx, ay, by, az, bz;
        if (!spanne(x0, x1, nx_, ax, bx) || !spanne(y0, y1, ny_, ay, by) || !spanne(z0, z1, nz_, az, bz))
            return true;
        for (int cz = az; cz <= bz; ++cz)
            for (int cy = ay; cy <= by; ++cy)
                for (int cx = ax; cx <= bx; ++cx)
                    for (std::int32_t k = kopf_[static_cast<std::size_t>((cz * ny_ + cy) * nx_ + cx)]; k >= 0;
                         k = knoten_[static_cast<std::size_t>(k)].weiter)
                        if (!f(static_cast<std::size_t>(knoten_[static_cast<std::size_t>(k)].box)))
                            return false;
        return true;
    }
    // Calls f(i) for every box registered in the cells on the ray from point (x, y, z) of the space towards 0
    // along axis `achse` (0: x, 1: y, 2: z), from the cell holding the coordinate just before the point's,
    // nearest first; after each cell asks `fertig` with that cell's lowest coordinate on the axis and stops
    // when it says so. A box that ends at or before the point on the axis is met in the cell where it ends,
    // so one looking for the largest such end may stop once it has one at the cell's lowest coordinate or
    // beyond.
    template <class F, class G>
    void jeBoxEntlang(int achse, std::int64_t x, std::int64_t y, std::int64_t z, F f, G fertig) const {
        const std::int64_t punkt[3] = {x, y, z};
        const int anzahl[3] = {nx_, ny_, nz_};
        if (punkt[achse] <= 0)
            return;
        int c[3];
        for (int a = 0; a < 3; ++a)
            c[a] = static_cast<int>(
                std::min<std::int64_t>((a == achse ? punkt[a] - 1 : punkt[a]) / s_, anzahl[a] - 1));
        for (; c[achse] >= 0; --c[achse]) {
            for (std::int32_t k = kopf_[static_cast<std::size_t>((c[2] * ny_ + c[1]) * nx_ + c[0])]; k >= 0;
                 k = knoten_[static_cast<std::size_t>(k)].weiter)
                f(static_cast<std::size_t>(knoten_[static_cast<std::size_t>(k)].box));
            if (fertig(static_cast<std::int64_t>(c[achse]) * s_))
                return;
        }
    }
    // The boxes that lie wholly outside the space (obstacles may).
    const std::vector<std::uint32_t>& aussen() const { return aussen_; }

  private:
    // The cells [a, b] that the half-open range [v0, v1) meets, clipped to 0 .. n-1; false when none.
    bool spanne(std::int64_t v0, std::int64_t v1, int n, int& a, int& b) const {
        if (v1 <= v0 || v1 <= 0 || v0 >= static_cast<std::int64_t>(n) * s_)
            return false;
        a = static_cast<int>(std::max<std::int64_t>(v0, 0) / s_);
        b = static_cast<int>(std::min<std::int64_t>((v1 - 1) / s_, n - 1));
        return true;
    }

    struct Knoten {
        std::int32_t box, weiter;
    };
    std::int64_t s_ = 1, L_ = 0, B_ = 0, H_ = 0;
    int nx_ = 0, ny_ = 0, nz_ = 0;
    std::vector<std::int32_t> kopf_; // per cell: its first node, -1 for none
    std::vector<Knoten> knoten_;
    std::vector<std::uint32_t> aussen_;
};

} // namespace TovaroKern
