#include "TovaroKern/Laderaum/Verdichtung.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace TovaroKern::Verdichtung {

void Band::leere(std::int64_t bandZ, std::int64_t bandDz) {
    x0.clear(), x1.clear(), y0.clear(), y1.clear();
    anzahl = 0;
    z = bandZ, dz = bandDz;
}

// Pads to a multiple of four with footprints that no query counts (every edge at the largest value).
void Band::fuelleAuf() {
    while (x1.size() % 4 != 0) {
        const std::int32_t weit = std::numeric_limits<std::int32_t>::max();
        x0.push_back(weit), x1.push_back(weit), y0.push_back(weit), y1.push_back(weit);
    }
}

namespace {

constexpr std::int32_t keiner = std::numeric_limits<std::int32_t>::min();

// Four footprint edges at once, the width every x86-64 and ARM64 processor has (the compiler's vector
// extension; plain integer operations, so bit-exact).
constexpr std::size_t breite = 4;
using Vier = std::int32_t __attribute__((vector_size(16)));

inline Vier alle(std::int32_t w) {
    Vier v;
    for (std::size_t i = 0; i < breite; ++i)
        v[i] = w;
    return v;
}

inline Vier lade(const std::int32_t* p) {
    Vier v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The largest `ende` over the footprints whose three edges pass `trifft` (masks of -1 or 0), else 0.
template <class Trifft> std::int32_t groesstes(const std::int32_t* ende, std::size_t n, Trifft trifft) {
    const Vier nichts = alle(keiner);
    Vier best = nichts;
    for (std::size_t i = 0; i < n; i += breite) {
        const Vier e = lade(ende + i);
        const Vier m = trifft(i);
        const Vier wert = (m & e) | (~m & nichts);
        const Vier groesser = wert > best;
        best = (groesser & wert) | (~groesser & best);
    }
    std::int32_t r = keiner;
    for (std::size_t i = 0; i < breite; ++i)
        r = std::max(r, best[i]);
    return r == keiner ? 0 : r;
}

} // namespace

Weg verdichteWeg(const Band& band, std::int64_t x0, std::int64_t y0, std::int64_t dx0, std::int64_t dy0,
                 bool vorneFest, bool seitlichFest) {
    // Positions and sizes fit 32 bits (see Grundriss).
    auto x = static_cast<std::int32_t>(x0), y = static_cast<std::int32_t>(y0);
    const auto dx = static_cast<std::int32_t>(dx0), dy = static_cast<std::int32_t>(dy0);
    const std::size_t n = band.x1.size(); // a multiple of 4 (see Band::fuelleAuf)
    const std::int32_t *fx0 = band.x0.data(), *fx1 = band.x1.data(), *fy0 = band.y0.data(),
                       *fy1 = band.y1.data();
    const auto nachVorne = [&] {
        const Vier X = alle(x), Y = alle(y), YB = alle(y + dy);
        return groesstes(fx1, n, [&](std::size_t i) {
            return (lade(fx1 + i) <= X) & (lade(fy0 + i) < YB) & (Y < lade(fy1 + i));
        });
    };
    const auto zurSeite = [&](std::int32_t nx) {
        const Vier Y = alle(y), NX = alle(nx), NXB = alle(nx + dx);
        return groesstes(fy1, n, [&](std::size_t i) {
            return (lade(fy1 + i) <= Y) & (lade(fx0 + i) < NXB) & (NX < lade(fx1 + i));
        });
    };
    Weg weg;
    for (int pass = 0; pass < 3; ++pass) {
        const std::int32_t nx = pass == 0 && vorneFest ? x : nachVorne();
        // From the second pass on, y is where the last slide to the side stopped from this same x: the
        // footprint it stopped at (or the wall) stops it again.
        const bool bleibt = nx == x && (pass > 0 || seitlichFest);
        const std::int32_t ny = bleibt ? y : zurSeite(nx);
        weg.x[pass] = nx, weg.y[pass] = ny;
        weg.paesse = static_cast<std::uint8_t>(pass + 1);
        if (nx == x && ny == y)
            break;
        x = nx;
        y = ny;
    }
    return weg;
}

std::pair<std::int64_t, std::int64_t> verdichte(const Band& band, std::int64_t x, std::int64_t y,
                                                std::int64_t dx, std::int64_t dy, bool vorneFest,
                                                bool seitlichFest) {
    const Weg weg = verdichteWeg(band, x, y, dx, dy, vorneFest, seitlichFest);
    return {weg.zielX(), weg.zielY()};
}

bool aendert(const Weg& weg, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy,
             const Quader& b) {
    const std::int64_t bx1 = b.x + b.dx, by1 = b.y + b.dy;
    for (int pass = 0; pass < weg.paesse; ++pass) {
        const std::int64_t nx = weg.x[pass], ny = weg.y[pass];
        if (bx1 <= x && b.y < y + dy && y < by1 && bx1 > nx)
            return true;
        if (by1 <= y && b.x < nx + dx && nx < bx1 && by1 > ny)
            return true;
        x = nx, y = ny;
    }
    return false;
}

} // namespace TovaroKern::Verdichtung
