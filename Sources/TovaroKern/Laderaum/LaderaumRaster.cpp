#include "TovaroKern/Laderaum/LaderaumRaster.hpp"

#include <algorithm>

namespace TovaroKern {

namespace {
// Enough cells to separate the boxes of a full trailer, few enough to clear quickly for every load space.
constexpr std::int64_t hoechstensZellen = 1 << 14;

std::int64_t zellenFuer(std::int64_t laenge, std::int64_t s) {
    return std::max<std::int64_t>(1, (laenge + s - 1) / s);
}
} // namespace

void LaderaumRaster::baue(std::int64_t L, std::int64_t B, std::int64_t H, std::int64_t zelle) {
    L_ = std::max<std::int64_t>(L, 0), B_ = std::max<std::int64_t>(B, 0), H_ = std::max<std::int64_t>(H, 0);
    s_ = std::max<std::int64_t>(zelle, 1);
    while (zellenFuer(L_, s_) * zellenFuer(B_, s_) * zellenFuer(H_, s_) > hoechstensZellen)
        s_ *= 2;
    nx_ = static_cast<int>(zellenFuer(L_, s_)), ny_ = static_cast<int>(zellenFuer(B_, s_)),
    nz_ = static_cast<int>(zellenFuer(H_, s_));
    kopf_.assign(static_cast<std::size_t>(nx_ * ny_ * nz_), -1);
    knoten_.clear();
    aussen_.clear();
}

void LaderaumRaster::fuegeEin(const Quader& b, std::uint32_t i) {
    // Only the part inside the space is registered; cells cover [0, n·s), so clip to the space itself.
    const auto teil = [&](std::int64_t v, std::int64_t d, std::int64_t grenze, int n, int& a, int& e) {
        return std::min(v + d, grenze) > std::max<std::int64_t>(v, 0) &&
               spanne(v, std::min(v + d, grenze), n, a, e);
    };
    int ax, bx, ay, by, az, bz;
    if (!teil(b.x, b.dx, L_, nx_, ax, bx) || !teil(b.y, b.dy, B_, ny_, ay, by) ||
        !teil(b.z, b.dz, H_, nz_, az, bz)) {
        aussen_.push_back(i);
        return;
    }
    for (int cz = az; cz <= bz; ++cz)
        for (int cy = ay; cy <= by; ++cy)
            for (int cx = ax; cx <= bx; ++cx) {
                auto& k = kopf_[static_cast<std::size_t>((cz * ny_ + cy) * nx_ + cx)];
                knoten_.push_back({static_cast<std::int32_t>(i), k});
                k = static_cast<std::int32_t>(knoten_.size() - 1);
            }
}

} // namespace TovaroKern
