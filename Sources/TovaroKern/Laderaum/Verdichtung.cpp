#include "TovaroKern/Laderaum/Verdichtung.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace TovaroKern::Verdichtung {

namespace {

// Clamped to 32 bits, a height still compares exactly with any height strictly inside that range.
std::int32_t kurz(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

template <class T> void setzeEin(std::vector<T>& v, std::size_t i, T wert) {
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), wert);
}

} // namespace

void Boxen::nimm(const Quader& b) {
    x0.push_back(static_cast<std::int32_t>(b.x));
    x1.push_back(static_cast<std::int32_t>(b.x + b.dx));
    y0.push_back(static_cast<std::int32_t>(b.y));
    y1.push_back(static_cast<std::int32_t>(b.y + b.dy));
    z0.push_back(b.z);
    z1.push_back(b.z + b.dz);
    z0Kurz.push_back(kurz(b.z));
    z1Kurz.push_back(kurz(b.z + b.dz));
    nummer.push_back(static_cast<std::uint32_t>(nummer.size()));
}

void Boxen::fuegeEin(const Quader& b) {
    const auto ende = static_cast<std::int32_t>(b.x + b.dx);
    const auto i = static_cast<std::size_t>(std::upper_bound(x1.begin(), x1.end(), ende) - x1.begin());
    setzeEin(x0, i, static_cast<std::int32_t>(b.x));
    setzeEin(x1, i, ende);
    setzeEin(y0, i, static_cast<std::int32_t>(b.y));
    setzeEin(y1, i, static_cast<std::int32_t>(b.y + b.dy));
    setzeEin(z0, i, b.z);
    setzeEin(z1, i, b.z + b.dz);
    setzeEin(z0Kurz, i, kurz(b.z));
    setzeEin(z1Kurz, i, kurz(b.z + b.dz));
    setzeEin(nummer, i, static_cast<std::uint32_t>(nummer.size()));
}

std::size_t Boxen::ab(std::int64_t x) const {
    return static_cast<std::size_t>(std::lower_bound(x1.begin(), x1.end(), kurz(x)) - x1.begin());
}

void Band::leere(std::int64_t bandZ, std::int64_t bandDz) {
    x0.clear(), x1.clear(), y0.clear(), y1.clear();
    anzahl = 0, laenge = 0;
    z = bandZ, dz = bandDz;
}

namespace {

// The edges of a padding footprint: no query counts it.
constexpr std::int32_t weit = std::numeric_limits<std::int32_t>::max();

// Cuts boxes [i, n) into the band from slot k on, one at a time: every box is written at the next free slot,
// and only one that meets the band keeps it. Returns the slots filled.
std::size_t schneideEinzeln(const Boxen& boxen, std::size_t i, std::size_t n, std::size_t k, Band& band) {
    const std::int64_t z = band.z, oben = band.z + band.dz;
    for (; i < n; ++i) {
        band.x0[k] = boxen.x0[i], band.x1[k] = boxen.x1[i], band.y0[k] = boxen.y0[i],
        band.y1[k] = boxen.y1[i];
        k += static_cast<std::size_t>(boxen.z0[i] < oben) & static_cast<std::size_t>(boxen.z1[i] > z);
    }
    return k;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOVARO_SCHNITT_AVX2 1
// For each choice of eight lanes (bit i: lane i), the chosen lanes first, in order.
constexpr std::array<std::array<std::uint8_t, 8>, 256> auswahlTabelle() {
    std::array<std::array<std::uint8_t, 8>, 256> t{};
    for (unsigned m = 0; m < 256; ++m)
        for (std::uint8_t i = 0, k = 0; i < 8; ++i)
            if (m >> i & 1)
                t[m][k++] = i;
    return t;
}

// Eight boxes at a time from box i on: the lanes that meet the band are moved to the front and the eight
// written at slot k, of which the chosen ones count. Returns where the boxes left and the slots filled.
__attribute__((target("avx2,popcnt"))) std::pair<std::size_t, std::size_t>
schneideMitAvx2(const Boxen& boxen, std::size_t i, std::size_t n, std::int32_t z, std::int32_t oben,
                Band& band) {
    static constexpr auto tabelle = auswahlTabelle();
    const __m256i Z = _mm256_set1_epi32(z), O = _mm256_set1_epi32(oben);
    std::size_t k = 0;
    using V = __m256i;
    for (; i + 8 <= n; i += 8) {
        const V trifft = _mm256_and_si256(
            _mm256_cmpgt_epi32(O, _mm256_loadu_si256(reinterpret_cast<const V*>(&boxen.z0Kurz[i]))),
            _mm256_cmpgt_epi32(_mm256_loadu_si256(reinterpret_cast<const V*>(&boxen.z1Kurz[i])), Z));
        const auto bits = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(trifft)));
        const V wahl =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(tabelle[bits].data())));
        const std::pair<const std::vector<std::int32_t>*, std::vector<std::int32_t>*> kanten[4] = {
            {&boxen.x0, &band.x0}, {&boxen.x1, &band.x1}, {&boxen.y0, &band.y0}, {&boxen.y1, &band.y1}};
        for (const auto& [von, nach] : kanten)
            _mm256_storeu_si256(reinterpret_cast<V*>(nach->data() + k),
                                _mm256_permutevar8x32_epi32(
                                    _mm256_loadu_si256(reinterpret_cast<const V*>(von->data() + i)), wahl));
        k += static_cast<std::size_t>(__builtin_popcount(bits));
    }
    return {i, k};
}
#endif

} // namespace

// Pads to a multiple of eight with footprints that no query counts (every edge at the largest value).
void Band::fuelleAuf() {
    while (x1.size() % 8 != 0) {
        x0.push_back(weit), x1.push_back(weit), y0.push_back(weit), y1.push_back(weit);
    }
    laenge = x1.size();
}

void Band::schneide(const Boxen& boxen, std::int64_t bandZ, std::int64_t bandDz, std::size_t ab) {
    z = bandZ, dz = bandDz;
    const std::size_t n = boxen.z0.size();
    std::size_t i = std::min(ab, n), k = 0;
    // Room for every box and the padding; the arrays only grow, so a band cut after a longer one costs no
    // writes beyond its own.
    if (x0.size() < n - i + 8)
        x0.resize(n - i + 8), x1.resize(n - i + 8), y0.resize(n - i + 8), y1.resize(n - i + 8);
#ifdef TOVARO_SCHNITT_AVX2
    // The clamped heights answer exactly for a band strictly inside 32 bits.
    const std::int64_t oben = z + dz, klein = std::numeric_limits<std::int32_t>::min();
    if (n - i >= 8 && z > klein && z < weit && oben > klein && oben < weit &&
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
        std::tie(i, k) = schneideMitAvx2(boxen, i, n, static_cast<std::int32_t>(z),
                                         static_cast<std::int32_t>(oben), *this);
#endif
    k = schneideEinzeln(boxen, i, n, k, *this);
    anzahl = k;
    for (; k % 8 != 0; ++k)
        x0[k] = weit, x1[k] = weit, y0[k] = weit, y1[k] = weit;
    laenge = k;
}

namespace {

constexpr std::int32_t keiner = std::numeric_limits<std::int32_t>::min();

// Eight footprint edges at once (the compiler's vector extension; plain integer operations, so bit-exact).
// Processors with 256-bit vectors take them in one step; the others in two of the 128 bits every x86-64 and
// ARM64 processor has. No function takes or returns such a vector: the compaction below is compiled for two
// processor kinds, and their calls would disagree on how to pass one.
constexpr std::size_t breite = 8;
using Acht = std::int32_t __attribute__((vector_size(32)));
using AchtGelesen = std::int32_t __attribute__((vector_size(32), aligned(4), may_alias));

// The largest a[i] over the footprints with a[i] <= p, b[i] < q and r < c[i], else 0. Inlined into each
// compiled form of the compaction.
[[gnu::always_inline]] inline std::int32_t groesstes(const std::int32_t* a, const std::int32_t* b,
                                                     const std::int32_t* c, std::size_t n, std::int32_t p,
                                                     std::int32_t q, std::int32_t r) {
    const Acht nichts = Acht{} + keiner, P = Acht{} + p, Q = Acht{} + q, R = Acht{} + r;
    Acht best = nichts;
    for (std::size_t i = 0; i < n; i += breite) {
        const Acht e = *reinterpret_cast<const AchtGelesen*>(a + i);
        const Acht m = (e <= P) & (*reinterpret_cast<const AchtGelesen*>(b + i) < Q) &
                       (R < *reinterpret_cast<const AchtGelesen*>(c + i));
        const Acht wert = m ? e : nichts;
        best = wert > best ? wert : best;
    }
    // The largest of the eight lanes by halving.
    Acht andere = __builtin_shufflevector(best, best, 4, 5, 6, 7, 0, 1, 2, 3);
    best = andere > best ? andere : best;
    andere = __builtin_shufflevector(best, best, 2, 3, 0, 1, 6, 7, 4, 5);
    best = andere > best ? andere : best;
    andere = __builtin_shufflevector(best, best, 1, 0, 3, 2, 5, 4, 7, 6);
    best = andere > best ? andere : best;
    return best[0] == keiner ? 0 : best[0];
}

// The passes of the compaction; inlined into each compiled form of it below.
[[gnu::always_inline]] inline Weg wegVon(const Band& band, std::int64_t x0, std::int64_t y0, std::int64_t dx0,
                                         std::int64_t dy0, bool vorneFest, bool seitlichFest) {
    // Positions and sizes fit 32 bits (see Grundriss).
    auto x = static_cast<std::int32_t>(x0), y = static_cast<std::int32_t>(y0);
    const auto dx = static_cast<std::int32_t>(dx0), dy = static_cast<std::int32_t>(dy0);
    const std::size_t n = band.laenge; // a multiple of 8
    const std::int32_t *fx0 = band.x0.data(), *fx1 = band.x1.data(), *fy0 = band.y0.data(),
                       *fy1 = band.y1.data();
    Weg weg;
    for (int pass = 0; pass < 3; ++pass) {
        // Towards the front wall: the footprints ending at or before x that overlap [y, y+dy).
        const std::int32_t nx = pass == 0 && vorneFest ? x : groesstes(fx1, fy0, fy1, n, x, y + dy, y);
        // From the second pass on, y is where the last slide to the side stopped from this same x: the
        // footprint it stopped at (or the wall) stops it again. Else to the side wall: the footprints
        // ending at or before y that overlap [nx, nx+dx).
        const bool bleibt = nx == x && (pass > 0 || seitlichFest);
        const std::int32_t ny = bleibt ? y : groesstes(fy1, fx0, fx1, n, y, nx + dx, nx);
        weg.x[pass] = nx, weg.y[pass] = ny;
        weg.paesse = static_cast<std::uint8_t>(pass + 1);
        if (nx == x && ny == y)
            break;
        x = nx;
        y = ny;
    }
    return weg;
}

// Whether a footprint [x, x1) × [y, y1) overlaps one of the band's; inlined like wegVon.
[[gnu::always_inline]] inline bool trifftVon(const Band& band, std::int32_t x, std::int32_t y,
                                             std::int32_t x1, std::int32_t y1) {
    const Acht X = Acht{} + x, Y = Acht{} + y, X1 = Acht{} + x1, Y1 = Acht{} + y1;
    Acht treffer = Acht{};
    for (std::size_t i = 0; i < band.laenge; i += breite)
        treffer |= (*reinterpret_cast<const AchtGelesen*>(band.x0.data() + i) < X1) &
                   (X < *reinterpret_cast<const AchtGelesen*>(band.x1.data() + i)) &
                   (*reinterpret_cast<const AchtGelesen*>(band.y0.data() + i) < Y1) &
                   (Y < *reinterpret_cast<const AchtGelesen*>(band.y1.data() + i));
    treffer |= __builtin_shufflevector(treffer, treffer, 4, 5, 6, 7, 0, 1, 2, 3);
    treffer |= __builtin_shufflevector(treffer, treffer, 2, 3, 0, 1, 6, 7, 4, 5);
    treffer |= __builtin_shufflevector(treffer, treffer, 1, 0, 3, 2, 5, 4, 7, 6);
    return treffer[0] != 0;
}

// The compaction is the placement search's largest single cost: on x86-64 it is compiled a second time for
// processors with AVX2 and chosen per call (a test of a bit the compiler's runtime sets at start-up; a
// function chosen once by the loader would run before a sanitizer's runtime is ready).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOVARO_VERDICHTUNG_AVX2 1
__attribute__((target("avx2"))) Weg wegMitAvx2(const Band& band, std::int64_t x, std::int64_t y,
                                               std::int64_t dx, std::int64_t dy, bool vorneFest,
                                               bool seitlichFest) {
    return wegVon(band, x, y, dx, dy, vorneFest, seitlichFest);
}
__attribute__((target("avx2"))) bool trifftMitAvx2(const Band& band, std::int32_t x, std::int32_t y,
                                                   std::int32_t x1, std::int32_t y1) {
    return trifftVon(band, x, y, x1, y1);
}
#endif

} // namespace

Weg verdichteWeg(const Band& band, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy,
                 bool vorneFest, bool seitlichFest) {
#ifdef TOVARO_VERDICHTUNG_AVX2
    if (__builtin_cpu_supports("avx2"))
        return wegMitAvx2(band, x, y, dx, dy, vorneFest, seitlichFest);
#endif
    return wegVon(band, x, y, dx, dy, vorneFest, seitlichFest);
}

std::pair<std::int64_t, std::int64_t> verdichte(const Band& band, std::int64_t x, std::int64_t y,
                                                std::int64_t dx, std::int64_t dy, bool vorneFest,
                                                bool seitlichFest) {
    const Weg weg = verdichteWeg(band, x, y, dx, dy, vorneFest, seitlichFest);
    return {weg.zielX(), weg.zielY()};
}

bool trifft(const Band& band, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
    // Positions and sizes fit 32 bits (see Grundriss).
    const auto x0 = static_cast<std::int32_t>(x), y0 = static_cast<std::int32_t>(y),
               x1 = static_cast<std::int32_t>(x + dx), y1 = static_cast<std::int32_t>(y + dy);
#ifdef TOVARO_VERDICHTUNG_AVX2
    if (__builtin_cpu_supports("avx2"))
        return trifftMitAvx2(band, x0, y0, x1, y1);
#endif
    return trifftVon(band, x0, y0, x1, y1);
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
