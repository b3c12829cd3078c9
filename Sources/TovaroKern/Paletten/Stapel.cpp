#include "TovaroKern/Paletten/Stapel.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

namespace TovaroKern::Palettierung {

namespace {

using Index = std::size_t;

// A carton of the layer below that carries a carton of the layer above, with the area of their footprints'
// overlap, mm².
struct Auflage {
    Index unten;
    std::int64_t flaeche;
};
// Per carton of a layer, in the pattern's order, the cartons of the layer below that carry it, in their
// order.
using Auflagen = std::vector<std::vector<Auflage>>;

Rechteck gedreht(const Rechteck& r, const Palette& p) {
    return {p.flaecheL() - r.x - r.dx, p.flaecheB() - r.y - r.dy, r.dx, r.dy};
}

// Straight columns: every carton on its twin below.
Auflagen geradeAuflagen(const std::vector<Rechteck>& lage) {
    Auflagen a(lage.size());
    for (Index i = 0; i < lage.size(); ++i)
        a[i].push_back({i, lage[i].dx * lage[i].dy});
    return a;
}

std::int64_t ueberlappung(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
    return std::max<std::int64_t>(std::min(a1, b1) - std::max(a0, b0), 0);
}

// A turned layer on a straight one. Turning is its own inverse and keeps areas, so a straight layer on a
// turned one rests on the same cartons with the same areas. The footprints of one layer do not overlap, so
// the cartons below one carton are looked for only among those starting less than the widest footprint
// before its far end (found in the footprints sorted by x).
Auflagen versetzteAuflagen(const std::vector<Rechteck>& lage, const Palette& palette) {
    std::vector<Index> nachX(lage.size());
    std::iota(nachX.begin(), nachX.end(), Index{0});
    std::stable_sort(nachX.begin(), nachX.end(), [&](Index p, Index q) { return lage[p].x < lage[q].x; });
    std::int64_t breiteste = 0;
    for (const Rechteck& r : lage)
        breiteste = std::max(breiteste, r.dx);
    Auflagen a(lage.size());
    for (Index i = 0; i < lage.size(); ++i) {
        const Rechteck o = gedreht(lage[i], palette);
        auto it = std::upper_bound(nachX.begin(), nachX.end(), o.x - breiteste,
                                   [&](std::int64_t x, Index j) { return x < lage[j].x; });
        for (; it != nachX.end() && lage[*it].x < o.x + o.dx; ++it) {
            const Rechteck& u = lage[*it];
            const std::int64_t f = ueberlappung(o.x, o.x + o.dx, u.x, u.x + u.dx) *
                                   ueberlappung(o.y, o.y + o.dy, u.y, u.y + u.dy);
            if (f > 0)
                a[i].push_back({*it, f});
        }
        std::sort(a[i].begin(), a[i].end(),
                  [](const Auflage& p, const Auflage& q) { return p.unten < q.unten; });
    }
    return a;
}

// The support area of a carton: the sum of its supports' areas in their order, as the rule checker sums it.
double summe(const std::vector<Auflage>& auflagen) {
    double s = 0;
    for (const Auflage& a : auflagen)
        s += static_cast<double>(a.flaeche);
    return s;
}

// Whether a stack of `m` keeps the rules among the cartons, each measured as the rule checker measures it,
// its sums formed in the checker's order so that the verdict agrees with the checker's to the last bit:
// floor-only cartons stay on the deck and nothing rests on a non-stackable one; every carton above the deck
// has the support share of its base; the loads carried (a carton passes its weight and its own load down onto
// its supports in proportion to their areas, layer by layer from the top) stay within the maximum load; the
// cartons' weight stays within the pallet's. `auflagen` are the supports of a layer on the one below, the
// same for every layer. Positions inside the area and on the pallet's height, orientations and the absence of
// overlaps hold by the pattern.
bool haeltRegeln(const Muster& m, const Auflagen& auflagen, const Pakettyp& typ, const Palette& palette,
                 double mindestAuflage) {
    const std::vector<Rechteck>& lage = m.lage.rechtecke;
    const Index k = lage.size();
    if (m.lagen > 1) {
        if (typ.nurBoden)
            return false;
        for (Index i = 0; i < k; ++i) {
            if (!typ.stapelbar && !auflagen[i].empty())
                return false;
            if (static_cast<double>(lage[i].dx) * static_cast<double>(lage[i].dy) * mindestAuflage - 1e-6 >
                summe(auflagen[i]))
                return false;
        }
    }
    if (typ.maxAuflast && m.lagen > 1) {
        std::vector<double> oben(k, 0.0), unten(k);
        for (std::int64_t s = m.lagen - 1; s >= 1; --s) {
            std::fill(unten.begin(), unten.end(), 0.0);
            for (Index i = 0; i < k; ++i) {
                const double f = summe(auflagen[i]);
                if (f <= 0)
                    continue;
                for (const Auflage& a : auflagen[i])
                    unten[a.unten] += static_cast<double>(a.flaeche) * (typ.gewicht + oben[i]) / f;
            }
            for (const double getragen : unten)
                if (getragen > *typ.maxAuflast + 1e-6)
                    return false;
            std::swap(oben, unten);
        }
    }
    double gewicht = 0;
    for (std::int64_t n = m.jePalette(); n > 0; --n)
        gewicht += typ.gewicht;
    return !(gewicht > palette.maxGewicht + 1e-6);
}

} // namespace

Regeln regelnAufPalette(const Regeln& regeln) {
    return {regeln.mindestAuflage, false, false, regeln.zugabe, Verteilung::ersteVoll};
}

Stapel stapel(const Muster& m, const Pakettyp& typ, const Palette& palette, const Regeln& regeln) {
    if (palette.verbund && m.lagen > 1 &&
        haeltRegeln(m, versetzteAuflagen(m.lage.rechtecke, palette), typ, palette, regeln.mindestAuflage))
        return {m, true};
    Stapel s{m, false};
    while (!haeltRegeln(s.muster, geradeAuflagen(s.muster.lage.rechtecke), typ, palette,
                        regeln.mindestAuflage)) {
        if (s.muster.lagen > 1)
            --s.muster.lagen;
        else if (s.muster.lage.anzahl() > 1)
            s.muster.lage.rechtecke.pop_back();
        else
            break;
    }
    return s;
}

std::vector<Quader> quader(const Stapel& s, const Palette& palette) {
    const Muster& m = s.muster;
    std::vector<Quader> boxen;
    boxen.reserve(static_cast<Index>(m.jePalette()));
    for (std::int64_t l = 0; l < m.lagen; ++l)
        for (const Rechteck& r : m.lage.rechtecke) {
            const Rechteck q = s.verbund && l % 2 == 1 ? gedreht(r, palette) : r;
            boxen.push_back({q.x, q.y, l * m.hoehe, q.dx, q.dy, m.hoehe});
        }
    return boxen;
}

} // namespace TovaroKern::Palettierung
