#include "TovaroKern/Paletten/Lagen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace TovaroKern {

Json::Wert schreibeRechteck(const Rechteck& r) {
    return {{"x", r.x}, {"y", r.y}, {"dx", r.dx}, {"dy", r.dy}};
}

// Positions on a pallet area with overhang may exceed the bounds of a single length, so any whole number
// reads.
Rechteck leseRechteck(const Json::Leser& l) {
    return {l.pflicht("x", Json::Ganzzahl{}), l.pflicht("y", Json::Ganzzahl{}),
            l.pflicht("dx", Json::Ganzzahl{}), l.pflicht("dy", Json::Ganzzahl{})};
}

Json::Wert schreibeLage(const Lage& l) {
    return {{"rechtecke", Json::liste(l.rechtecke, schreibeRechteck)}, {"schranke", l.schranke}};
}

Lage leseLage(const Json::Leser& l) {
    return {l.pflicht("rechtecke", Json::listeVon(leseRechteck)), l.pflicht("schranke", Json::Ganzzahl{})};
}

namespace Palettierung {

namespace {

// The guillotine search of one besteLage call. n(X, Y) is the first best division in this order: the block
// (one grid, turned only when that holds strictly more), then cuts across the length, then across the width,
// each at the normal positions (sums of whole multiples of l and b) up to half the side, ascending; a later
// division replaces an earlier one only when it holds strictly more.
//
// Done plainly, as a memoised recursion with a hash table that tries every cut, this takes seconds for small
// cartons. The same divisions come out faster:
// - only the sizes a side can actually take (the full side and whatever cuts leave of it) get a slot, and the
//   memo is a dense table over them, filled smaller sizes first, so both parts of a cut are known when
//   needed;
// - the cut list of each size is built once, as pairs of table positions of its two parts;
// - the scan of a size stops as soon as its best count reaches the area bound: only a strictly greater count
//   replaces, so no later cut could be chosen. The bound uses each side shortened to the largest normal
//   length inside it, since every carton of a packing can be pushed towards the origin until its far edges
//   lie on normal lengths;
// - a size whose block already reaches that bound needs no table at all (the whole area often does).
class Suche {
  public:
    Suche(std::int64_t L, std::int64_t B, std::int64_t l, std::int64_t b)
        : L_(L), B_(B), l_(l), b_(b), m_(std::min(l, b)), flaeche_(l * b) {}

    std::vector<Rechteck> ergebnis;

    // Appends the rectangles of the best division of X × Y placed at (x0, y0): depth first, the part before a
    // cut entirely before the part after it, each grid in x-major order.
    void legen(std::int64_t x0, std::int64_t y0, std::int64_t X, std::int64_t Y) {
        for (;;) {
            if (X < m_ || Y < m_)
                return;
            const std::int64_t wie = teilung(X, Y);
            if (wie > 0) {
                legen(x0, y0, wie, Y);
                x0 += wie, X -= wie;
            } else if (wie < 0) {
                legen(x0, y0, X, -wie);
                y0 -= wie, Y += wie;
            } else {
                const std::int64_t o = (X / l_) * (Y / b_), t = (X / b_) * (Y / l_);
                const std::int64_t u = t > o ? b_ : l_, v = t > o ? l_ : b_;
                for (std::int64_t i = 0; i < X / u; ++i)
                    for (std::int64_t j = 0; j < Y / v; ++j)
                        ergebnis.push_back({x0 + i * u, y0 + j * v, u, v});
                return;
            }
        }
    }

  private:
    // The sizes one side can take, ascending, with for each its largest normal length inside and its cuts as
    // pairs of positions (first part, second part) in this list.
    struct Achse {
        std::vector<std::int64_t> wert, normiert;
        std::vector<std::int32_t> index; // size → position in wert, −1 for a size never reached
        std::vector<std::size_t> ab;     // cuts of position i: teile[ab[i]] … teile[ab[i + 1]]
        std::vector<std::pair<std::int32_t, std::int32_t>> teile;
    };

    std::int64_t block(std::int64_t X, std::int64_t Y) const {
        return std::max((X / l_) * (Y / b_), (X / b_) * (Y / l_));
    }

    // How n divides X × Y (both at least m): cut position p > 0 across the length, −p across the width, 0
    // block.
    std::int64_t teilung(std::int64_t X, std::int64_t Y) {
        if (!gefuellt_) {
            // Without the table: a block that reaches the area bound of the normal lengths cannot be beaten.
            normaleLaengen(std::max(L_, B_));
            if (block(X, Y) >= kuerzer_[X] * kuerzer_[Y] / flaeche_)
                return 0;
            fuellen();
        }
        return wie_[static_cast<std::size_t>(laengs_.index[X]) * quer_.wert.size() + quer_.index[Y]];
    }

    // normal_[v]: v is a sum of whole multiples of l and b; kuerzer_[v]: the largest such sum ≤ v; schnitte_:
    // the normal lengths in (0, V/2] ascending, rang_[d]: how many of them are ≤ d.
    void normaleLaengen(std::int64_t V) {
        if (!normal_.empty())
            return;
        normal_.assign(V + 1, 0);
        kuerzer_.assign(V + 1, 0);
        rang_.assign(V / 2 + 1, 0);
        normal_[0] = 1;
        for (std::int64_t v = 1; v <= V; ++v) {
            normal_[v] = (v >= l_ && normal_[v - l_]) || (v >= b_ && normal_[v - b_]);
            kuerzer_[v] = normal_[v] ? v : kuerzer_[v - 1];
            if (v <= V / 2) {
                if (normal_[v])
                    schnitte_.push_back(v);
                rang_[v] = static_cast<std::int32_t>(schnitte_.size());
            }
        }
    }

    // The sizes reachable from D by cuts; sizes below m are kept (they hold nothing) but get no cuts. When
    // the closure takes long to find (tiny cartons on a huge area, where nearly every size is reached anyway)
    // every size 0 … D is taken instead: a larger table, the same divisions.
    Achse achse(std::int64_t D) const {
        std::vector<char> erreicht(D + 1, 0);
        erreicht.back() = 1; // the full side
        std::int64_t arbeit = 0;
        for (std::int64_t X = D; X >= m_ && arbeit <= 20'000'000; --X) {
            if (!erreicht[X])
                continue;
            arbeit += rang_[X / 2];
            for (std::int32_t j = 0; j < rang_[X / 2]; ++j)
                erreicht[schnitte_[j]] = erreicht[X - schnitte_[j]] = 1;
        }
        if (arbeit > 20'000'000)
            std::fill(erreicht.begin(), erreicht.end(), 1);
        Achse a;
        a.index.assign(D + 1, -1);
        for (std::int64_t X = 0; X <= D; ++X) {
            if (!erreicht[X])
                continue;
            a.index[X] = static_cast<std::int32_t>(a.wert.size());
            a.wert.push_back(X);
            a.normiert.push_back(kuerzer_[X]);
        }
        for (const std::int64_t X : a.wert) {
            a.ab.push_back(a.teile.size());
            if (X < m_)
                continue;
            for (std::int32_t j = 0; j < rang_[X / 2]; ++j)
                a.teile.emplace_back(a.index[schnitte_[j]], a.index[X - schnitte_[j]]);
        }
        a.ab.push_back(a.teile.size());
        return a;
    }

    // The first cut of size position i whose two parts (their counts in zeile) hold more than best, and then
    // the first that holds more than that, and so on, until the bound is reached; wie gets its position times
    // vorzeichen.
    static std::int64_t besterSchnitt(const Achse& achse, std::size_t i, const std::int64_t* zeile,
                                      std::int64_t best, std::int64_t grenze, std::int64_t& wie,
                                      std::int64_t vorzeichen) {
        const auto* teil = achse.teile.data() + achse.ab[i];
        const auto* ende = achse.teile.data() + achse.ab[i + 1];
        for (; teil != ende; ++teil) {
            const std::int64_t c = zeile[teil->first] + zeile[teil->second];
            if (c > best) {
                best = c, wie = vorzeichen * achse.wert[teil->first];
                if (best >= grenze)
                    break;
            }
        }
        return best;
    }

    // n for every pair of sizes, smaller first. The counts are kept twice, by length and by width, so the
    // parts of both kinds of cut are read from one contiguous row.
    void fuellen() {
        gefuellt_ = true;
        laengs_ = achse(L_);
        quer_ = achse(B_);
        const std::size_t nx = laengs_.wert.size(), ny = quer_.wert.size();
        std::vector<std::int64_t> nachX(nx * ny), nachY(nx * ny);
        wie_.assign(nx * ny, 0);
        for (std::size_t ix = 0; ix < nx; ++ix) {
            const std::int64_t X = laengs_.wert[ix];
            for (std::size_t iy = 0; iy < ny; ++iy) {
                const std::int64_t Y = quer_.wert[iy];
                std::int64_t best = 0, wie = 0;
                if (X >= m_ && Y >= m_) {
                    best = block(X, Y);
                    const std::int64_t grenze = laengs_.normiert[ix] * quer_.normiert[iy] / flaeche_;
                    if (best < grenze)
                        best = besterSchnitt(laengs_, ix, &nachY[iy * nx], best, grenze, wie, 1);
                    if (best < grenze)
                        best = besterSchnitt(quer_, iy, &nachX[ix * ny], best, grenze, wie, -1);
                }
                nachX[ix * ny + iy] = nachY[iy * nx + ix] = best;
                wie_[ix * ny + iy] = static_cast<std::int32_t>(wie);
            }
        }
    }

    std::int64_t L_, B_, l_, b_, m_, flaeche_;
    bool gefuellt_ = false;
    std::vector<char> normal_;
    std::vector<std::int64_t> kuerzer_;
    std::vector<std::int64_t> schnitte_;
    std::vector<std::int32_t> rang_;
    Achse laengs_, quer_;
    std::vector<std::int32_t> wie_; // by (length position, width position); a cut position fits 32 bits
};

// A quotient floored into a whole number; beyond the range of whole numbers it is clamped (no limit).
std::int64_t ganz(double q) {
    constexpr double grenze = 9.2e18;
    if (!(q < grenze))
        return std::numeric_limits<std::int64_t>::max();
    if (q <= -grenze)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::floor(q));
}

std::int64_t plusEins(std::int64_t n) {
    return n == std::numeric_limits<std::int64_t>::max() ? n : n + 1;
}

} // namespace

Lage besteLage(std::int64_t L, std::int64_t B, std::int64_t l, std::int64_t b, bool drehen) {
    Lage lage;
    if (l <= 0 || b <= 0 || L <= 0 || B <= 0)
        return lage;
    lage.schranke = (L * B) / (l * b);
    if (!drehen) {
        for (std::int64_t i = 0; i < L / l; ++i)
            for (std::int64_t j = 0; j < B / b; ++j)
                lage.rechtecke.push_back({i * l, j * b, l, b});
        return lage;
    }
    Suche suche(L, B, l, b);
    suche.legen(0, 0, L, B);
    lage.rechtecke = std::move(suche.ergebnis);
    return lage;
}

std::optional<Muster> muster(const Pakettyp& typ, const Palette& palette, std::int64_t zugabe) {
    struct Ausrichtung {
        std::int64_t dx, dy, h; // footprint along the length and the width, layer height
    };
    const std::int64_t laenge = typ.laenge + zugabe, breite = typ.breite + zugabe;
    std::vector<Ausrichtung> ausrichtungen{{laenge, breite, typ.hoehe}};
    if (typ.drehung == Drehung::alle) {
        ausrichtungen.push_back({laenge, typ.hoehe, breite});
        ausrichtungen.push_back({breite, typ.hoehe, laenge});
    }
    const std::int64_t ladehoehe = palette.ladehoehe();
    std::optional<Muster> beste;
    for (const auto& [dx, dy, h] : ausrichtungen) {
        // The height is checked before the layer search, the costly part; it drops the same orientations. A
        // layer height of 0 or less gives no stacking at all.
        if (h <= 0 || h > ladehoehe)
            continue;
        Lage lage = besteLage(palette.flaecheL(), palette.flaecheB(), dx, dy, typ.drehung != Drehung::keine);
        const std::int64_t k = lage.anzahl();
        if (k == 0)
            continue;
        // A floor-only carton stands on the pallet's deck, so it gets one layer as a non-stackable one does.
        std::int64_t lagen = typ.stapelbar && !typ.nurBoden ? ladehoehe / h : 1;
        // The bottom carton carries the layers above it.
        if (typ.maxAuflast && typ.gewicht > 0)
            lagen = std::min(lagen, plusEins(ganz(*typ.maxAuflast / typ.gewicht + 1e-9)));
        if (typ.gewicht > 0)
            lagen = std::min(lagen, ganz(palette.maxGewicht / (static_cast<double>(k) * typ.gewicht) + 1e-9));
        Muster kandidat{h, std::move(lage), lagen};
        if (lagen < 1) {
            // Even one full layer is too heavy: one partial layer of the first cartons that the pallet
            // carries.
            const std::int64_t q = ganz(palette.maxGewicht / typ.gewicht);
            if (q <= 0)
                continue;
            if (q < k)
                kandidat.lage.rechtecke.resize(static_cast<std::size_t>(q));
            kandidat.lagen = 1;
        }
        if (!beste || kandidat.jePalette() > beste->jePalette())
            beste = std::move(kandidat);
    }
    return beste;
}

} // namespace Palettierung

} // namespace TovaroKern
