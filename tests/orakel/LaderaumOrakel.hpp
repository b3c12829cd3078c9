/*
 * Fills a rectangular space one box at a time, with obstacles entered first as boxes of type -1.
 * For each piece, setze tries the candidate points in the permitted orientations, slides the box
 * towards smaller x and y, asks zulaessig about it and keeps the admissible place with the
 * smallest key. The Zulassung it gets back carries either load increments or completely recomputed
 * supports and loads, and is valid only for the boxes present during that check. After entering
 * the box, neuePunkte renews the candidate points for the next piece.
 */
#pragma once

// The placement search written plainly, step by step, with no regard for speed: the reference the real load
// space is tested and measured against. Every field is public so tests can compare the whole state.

#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace TovaroKern::Orakel {

// The vectors from k to stuetzen run in parallel: index i means the same box in each, with the
// obstacles at 0 to nHind - 1. Whatever adds a box must extend them together.
struct Laderaum {
    std::int64_t L, B, H;
    double nutzlast;
    // Smallest share of a box's footprint that must rest on other boxes when it does not stand on
    // the floor.
    double auflage;
    bool stops;
    std::int64_t setzregel;
    bool ladbar;
    std::vector<TypDaten> typen;
    std::optional<std::int64_t> tuerBreite, tuerHoehe;
    Zugang zugang;
    std::int64_t nHind = 0;
    std::vector<Quader> k;
    std::vector<std::int64_t> t;
    std::vector<double> kg;
    std::vector<bool> tragfaehig;
    // No value means no limit on the load carried.
    std::vector<std::optional<double>> maxlast;
    std::vector<std::int64_t> stelle;
    std::vector<Stueck> stueck;
    // Load resting on the box from above, without its own weight.
    std::vector<double> getragen;
    // For each box, the boxes directly beneath it with the share of its load that each takes;
    // where there are supports, the shares add up to 1.
    std::vector<std::vector<Stuetze>> stuetzen;
    std::vector<Kandidatenpunkt> punkte{{0, 0, 0}}; // a set: no point twice
    double gewicht = 0;
    // Counts the boxes that were set beneath one already there.
    std::int64_t unterstellt = 0;
    // Box count at the last failed attempt, by type and orientation. The methods here only ever
    // add boxes, so an equal count means the same load and the attempt would fail again.
    std::map<std::int64_t, std::int64_t> fehl;
    // Scratch for the added load per box during a check; it must be all zeros between checks.
    std::vector<double> zusatzPuffer;
    std::vector<std::int64_t> beruehrt;
    std::vector<std::pair<std::int64_t, double>> stapel;
    std::optional<SplitMix64> mischer;
    // true: the carried load of a new box walks every path down through the supports, as first written (its
    // work doubles with every staggered layer); false: the reached boxes are visited once each, from the top
    // down.
    bool pfadweise = true;

    Laderaum(const Fahrzeug& f, const Regeln& r, std::int64_t regel, std::vector<TypDaten> ty)
        : L(f.laenge), B(f.breite), H(f.hoehe), nutzlast(f.nutzlast), auflage(r.mindestAuflage),
          stops(r.abladestellenBeachten), setzregel(regel), ladbar(r.ladbareReihenfolge),
          typen(std::move(ty)), tuerBreite(f.tuerBreite), tuerHoehe(f.tuerHoehe), zugang(f.zugang) {
        for (const Quader& q : f.hindernisse) {
            k.push_back(q);
            t.push_back(-1);
            stueck.push_back({-1, -1});
            kg.push_back(0);
            tragfaehig.push_back(true);
            maxlast.push_back(std::nullopt);
            stelle.push_back(std::numeric_limits<std::int64_t>::min());
            getragen.push_back(0);
            stuetzen.push_back({});
            // Must follow the push into k, because the projections are measured against the boxes
            // in k, this one included.
            neuePunkte(q);
        }
        nHind = static_cast<std::int64_t>(f.hindernisse.size());
    }

    void einfuegen(const Kandidatenpunkt& p) {
        if (std::find(punkte.begin(), punkte.end(), p) == punkte.end())
            punkte.push_back(p);
    }

    // Drops the points the new box covers, then adds three of its corners and their projections
    // back along each axis. In an empty, larger space, a box of 1200 x 800 x 1000 at the origin
    // replaces (0,0,0) by (1200,0,0), (0,800,0) and (0,0,1000); the projections fall on these
    // again and are dropped as duplicates. The ranges are half-open, so a point on the far face of
    // a box stays.
    void neuePunkte(const Quader& q) {
        std::vector<Kandidatenpunkt> rest;
        for (const Kandidatenpunkt& p : punkte)
            if (!(q.x <= p.x && p.x < q.x + q.dx && q.y <= p.y && p.y < q.y + q.dy && q.z <= p.z &&
                  p.z < q.z + q.dz))
                rest.push_back(p);
        punkte = rest;
        for (const Kandidatenpunkt& c :
             {Kandidatenpunkt{q.x + q.dx, q.y, q.z}, Kandidatenpunkt{q.x, q.y + q.dy, q.z},
              Kandidatenpunkt{q.x, q.y, q.z + q.dz}}) {
            // A corner on or beyond a wall leaves no room for a box of positive size.
            if (!(c.x < L && c.y < B && c.z < H))
                continue;
            // The largest end at or before the corner; 0 when there is none.
            std::optional<std::int64_t> px, py, pz;
            // The first value is taken as it is, not compared with 0, so an end at -50 stays -50.
            const auto nimm = [](std::optional<std::int64_t>& p, std::int64_t w) {
                p = std::max(p.value_or(w), w);
            };
            // The new box itself is among these, so the projection along a corner's own axis ends
            // at that corner and adds no point; the other two axes can give new ones.
            for (const Quader& b : k) {
                if (b.y <= c.y && c.y < b.y + b.dy && b.z <= c.z && c.z < b.z + b.dz && b.x + b.dx <= c.x)
                    nimm(px, b.x + b.dx);
                if (b.x <= c.x && c.x < b.x + b.dx && b.z <= c.z && c.z < b.z + b.dz && b.y + b.dy <= c.y)
                    nimm(py, b.y + b.dy);
                if (b.x <= c.x && c.x < b.x + b.dx && b.y <= c.y && c.y < b.y + b.dy && b.z + b.dz <= c.z)
                    nimm(pz, b.z + b.dz);
            }
            einfuegen(c);
            einfuegen({px.value_or(0), c.y, c.z});
            einfuegen({c.x, py.value_or(0), c.z});
            einfuegen({c.x, c.y, pz.value_or(0)});
        }
    }

    // Tries to place one piece, in the given orientation or in the best of its type's. On failure
    // the load stays as it was; only the memo and, if set, the shuffler's state move on.
    bool setze(const Stueck& s, std::optional<std::int64_t> ausr) {
        const TypDaten& T = typen[static_cast<std::size_t>(s.typ)];
        // The free choice takes slot 0 and orientation i slot i + 1: type 2 gives 16 when free and
        // 18 for orientation 1. Keys stay distinct for orientations 0 to 6.
        const std::int64_t schluesselMemo = s.typ * 8 + (ausr ? *ausr + 1 : 0);
        const auto n = static_cast<std::int64_t>(k.size());
        if (fehl.count(schluesselMemo) && fehl[schluesselMemo] == n)
            return false;
        std::vector<Masse> ausrichtungen = T.ausr;
        // The index wraps around, so 5 with two orientations picks number 1. The type must have at
        // least one orientation, or the remainder divides by zero.
        if (ausr)
            ausrichtungen = {
                T.ausr[static_cast<std::size_t>(*ausr % static_cast<std::int64_t>(T.ausr.size()))]};
        using Key =
            std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
        std::optional<std::tuple<Key, Quader, Zulassung>> best;
        // When the payload is already used up the search is skipped, and the attempt is still
        // noted as failed below.
        if (nutzlast + 1e-9 >= gewicht + T.g) {
            std::vector<Kandidatenpunkt> liste = punkte;
            if (mischer)
                mischer->mische(liste);
            // Being stable, the sort keeps the shuffled order within a height. It also brings
            // points of equal height together, so the footprint cache below is built once per
            // height.
            std::stable_sort(liste.begin(), liste.end(),
                             [](const Kandidatenpunkt& a, const Kandidatenpunkt& b) { return a.z < b.z; });
            for (const Masse& m : ausrichtungen) {
                // Belongs to one orientation, since the height band of the cache depends on m.dz.
                // Empty at first, it differs from any height and forces the first fill.
                std::optional<std::int64_t> cacheHoehe;
                // Footprints of the boxes that share some height with the band from p.z to p.z +
                // m.dz; others cannot stop a slide. Their x and y must fit into 32 bits.
                std::vector<::TovaroKern::Laderaum::Grundriss> cache;
                for (const Kandidatenpunkt& p : liste) {
                    if (p.z + m.dz > H || (p.z > 0 && T.nurBoden))
                        continue;
                    if (cacheHoehe != p.z) {
                        cache.clear();
                        for (const Quader& b : k)
                            if (b.z < p.z + m.dz && b.z + b.dz > p.z)
                                cache.push_back(
                                    {static_cast<std::int32_t>(b.x), static_cast<std::int32_t>(b.x + b.dx),
                                     static_cast<std::int32_t>(b.y), static_cast<std::int32_t>(b.y + b.dy)});
                        cacheHoehe = p.z;
                    }
                    std::int64_t x = p.x, y = p.y;
                    // Slides x back to the nearest box end, then y using the new x, at most three
                    // times, as a move in y can free the way in x. With one box of 1200 x 800 at
                    // the origin, a box of 800 x 600 in the same band goes from (1200,800) to
                    // (0,800): no box shares its y range, so x drops to 0, where y is held at 800.
                    // The second pass changes nothing and ends the loop.
                    for (int pass = 0; pass < 3; ++pass) {
                        std::optional<std::int64_t> x2, y2; // the largest; 0 when there is none
                        for (const auto& f : cache)
                            if (f.x1 <= x && f.y0 < y + m.dy && y < f.y1)
                                x2 = std::max<std::int64_t>(x2.value_or(f.x1), f.x1);
                        const std::int64_t xn = x2.value_or(0);
                        for (const auto& f : cache)
                            if (f.y1 <= y && f.x0 < xn + m.dx && xn < f.x1)
                                y2 = std::max<std::int64_t>(y2.value_or(f.y1), f.y1);
                        if (xn == x && y2.value_or(0) == y)
                            break;
                        x = xn;
                        y = y2.value_or(0);
                    }
                    std::vector<Quader> kandidaten{{x, y, p.z, m.dx, m.dy, m.dz}};
                    // The unslid place is tried as well, because the slid one may be refused, for
                    // example for want of support.
                    if (x != p.x || y != p.y)
                        kandidaten.push_back({p.x, p.y, p.z, m.dx, m.dy, m.dz});
                    for (const Quader& c : kandidaten) {
                        // The smallest key wins. Of one box ending at x = 1200 on height 1000 and
                        // another ending at 2400 on the floor, rules 0 and 1 take the first and
                        // the remaining rule takes the second.
                        Key key;
                        if (setzregel == 0)
                            key = {c.x + c.dx, c.z, c.y, c.x, c.dy, c.dz};
                        else if (setzregel == 1)
                            key = {c.x + c.dx, c.y, c.z, c.x, c.dy, c.dz};
                        else
                            key = {c.z, c.x + c.dx, c.y, c.x, c.dy, c.dz};
                        // Spares the costly check for places that cannot win. The key determines
                        // position and size completely, so equal keys mean the same box and the
                        // order of the points does not affect the result.
                        if (best && !(key < std::get<0>(*best)))
                            continue;
                        if (auto z = zulaessig(c.x, c.y, c.z, c.dx, c.dy, c.dz, s.typ))
                            best = {{key, c, *z}};
                    }
                }
            }
        }
        if (!best) {
            fehl[schluesselMemo] = n;
            return false;
        }
        const auto& [key, q, z] = *best;
        k.push_back(q);
        t.push_back(s.typ);
        stueck.push_back(s);
        kg.push_back(T.g);
        tragfaehig.push_back(T.stapelbar);
        maxlast.push_back(T.maxlast);
        stelle.push_back(T.stop);
        getragen.push_back(0);
        // The increments add to loads already there, while the new box itself starts with 0.
        if (z.fall == Zulassung::Fall::inkrementell) {
            stuetzen.push_back(z.eigene);
            for (const auto& [i, w] : z.zuwachs)
                getragen[static_cast<std::size_t>(i)] += w;
        } else {
            // These already include the new box as their last entry, so they replace both vectors
            // whole, and the 0 pushed above with them.
            stuetzen = z.alleStuetzen;
            getragen = z.alleLasten;
            ++unterstellt;
        }
        gewicht += T.g;
        neuePunkte(q);
        return true;
    }

    // Strict comparisons: boxes that merely touch at an edge do not overlap. The two tests below
    // follow the same rule.
    static bool ueberXY(const Quader& a, const Quader& b) {
        return a.x < b.x + b.dx && b.x < a.x + a.dx && a.y < b.y + b.dy && b.y < a.y + a.dy;
    }
    static bool ueberYZ(const Quader& a, const Quader& b) {
        return a.y < b.y + b.dy && b.y < a.y + a.dy && a.z < b.z + b.dz && b.z < a.z + a.dz;
    }
    static bool ueberXZ(const Quader& a, const Quader& b) {
        return a.x < b.x + b.dx && b.x < a.x + a.dx && a.z < b.z + b.dz && b.z < a.z + a.dz;
    }
    // b above n, towards the door of n, wholly beside n at smaller / larger y.
    static bool oben(const Quader& b, const Quader& n) { return b.z >= n.z + n.dz && ueberXY(b, n); }
    static bool hinten(const Quader& b, const Quader& n) { return b.x >= n.x + n.dx && ueberYZ(b, n); }
    static bool links(const Quader& b, const Quader& n) { return b.y + b.dy <= n.y && ueberXZ(b, n); }
    static bool rechts(const Quader& b, const Quader& n) { return b.y >= n.y + n.dy && ueberXZ(b, n); }

    // Side access against a list of blockers: false when one lies above or the way in is shut.
    bool seitlichFrei(const Quader& n, const std::vector<Quader>& sperren) const {
        // Collected over the whole list, since different boxes may shut different ways.
        bool R = false, A = false, Bs = false;
        for (const Quader& b : sperren) {
            if (oben(b, n))
                return false;
            R = R || hinten(b, n);
            A = A || links(b, n);
            Bs = Bs || rechts(b, n);
        }
        // For side access one free side is enough; with both accesses the way towards larger x
        // counts as a third exit, and all three must be shut to refuse.
        if (zugang == Zugang::seite && A && Bs)
            return false;
        if (zugang == Zugang::beide && R && A && Bs)
            return false;
        return true;
    }

    // Checks a box at a fixed place against the rules in numbered order and returns what setze
    // must apply, or nothing on the first broken rule. Only scratch buffers change, so a refused
    // place leaves no trace in the load.
    std::optional<Zulassung> zulaessig(std::int64_t x, std::int64_t y, std::int64_t z, std::int64_t dx,
                                       std::int64_t dy, std::int64_t dz, std::int64_t typ) {
        const TypDaten& T = typen[static_cast<std::size_t>(typ)];
        const Quader N{x, y, z, dx, dy, dz};
        // 1-4
        if (!(x >= 0 && y >= 0 && z >= 0 && x + dx <= L && y + dy <= B && z + dz <= H))
            return std::nullopt;
        if (!(gewicht + T.g <= nutzlast + 1e-9))
            return std::nullopt;
        if (T.nurBoden && z != 0)
            return std::nullopt;
        if (tuerHoehe && dz > *tuerHoehe)
            return std::nullopt;
        // Rear access needs dy to pass the door, side access dx, and with both either will do. A
        // box with dx 3000 and dy 1200 passes a door of 2400 from the rear but not from the side.
        if (tuerBreite) {
            const auto b = *tuerBreite;
            if (zugang == Zugang::hinten && !(dy <= b))
                return std::nullopt;
            if (zugang == Zugang::seite && !(dx <= b))
                return std::nullopt;
            if (zugang == Zugang::beide && !(dy <= b || dx <= b))
                return std::nullopt;
        }
        // 5
        if (ladbar) {
            // Boxes go in one after another, so nothing already there, obstacles included, may lie
            // above the new box or between it and the door.
            if (zugang == Zugang::hinten) {
                for (const Quader& b : k)
                    if (oben(b, N) || hinten(b, N))
                        return std::nullopt;
            } else if (!seitlichFrei(N, k))
                return std::nullopt;
        }
        // 6
        std::vector<std::pair<std::int64_t, std::int64_t>> st;
        for (std::size_t i = 0; i < k.size(); ++i) {
            const Quader& b = k[i];
            if (ueberXY(b, N) && b.z < z + dz && z < b.z + b.dz)
                return std::nullopt;
            // Only a top exactly at z supports. The weight of a support is the area of the shared
            // rectangle, which is positive because the overlap test is strict.
            if (z > 0 && ueberXY(b, N) && b.z + b.dz == z)
                st.push_back(
                    {static_cast<std::int64_t>(i), (std::min(b.x + b.dx, x + dx) - std::max(b.x, x)) *
                                                       (std::min(b.y + b.dy, y + dy) - std::max(b.y, y))});
        }
        // 7
        std::vector<Stuetze> eigene, zuwachs;
        if (z > 0) {
            std::int64_t S = 0;
            for (const auto& [i, a] : st)
                S += a;
            // A box of 1000 x 800 with a share of 0.75 needs 600000 of supported area. With a
            // share of 0 it may hang free; the support list is then empty and the division by S
            // below is not reached.
            if (static_cast<double>(S) < static_cast<double>(dy) * (static_cast<double>(dx) * auflage) - 1e-6)
                return std::nullopt;
            // One support that may not carry is enough to refuse, however small its part of the
            // area.
            for (const auto& [i, a] : st)
                if (!tragfaehig[static_cast<std::size_t>(i)])
                    return std::nullopt;
            // Areas of 480000 and 160000 give shares of 0.75 and 0.25.
            for (const auto& [i, a] : st)
                eigene.push_back({i, static_cast<double>(a) / static_cast<double>(S)});
            if (zusatzPuffer.size() < k.size())
                zusatzPuffer.resize(k.size(), 0);
            beruehrt.clear();
            stapel.clear();
            if (pfadweise) {
                for (const auto& [j, s] : eigene)
                    stapel.push_back({j, s * T.g});
                // Each path delivers its part separately. If 100 kg rest half and half on two
                // boxes that both stand wholly on a third, the third is visited twice with 50 and
                // ends with 100.
                while (!stapel.empty()) {
                    const auto [i, w] = stapel.back();
                    stapel.pop_back();
                    const auto u = static_cast<std::size_t>(i);
                    // A zero buffer alone does not prove a first visit, since a weightless piece
                    // leaves it at 0; the search keeps such a box from being listed twice.
                    if (zusatzPuffer[u] == 0 &&
                        std::find(beruehrt.begin(), beruehrt.end(), i) == beruehrt.end())
                        beruehrt.push_back(i);
                    zusatzPuffer[u] += w;
                    for (const auto& [j, s] : stuetzen[u])
                        stapel.push_back({j, s * w});
                }
            } else {
                // Reach depth-first as above without walking a box twice, then accumulate by z descending.
                std::vector<std::int64_t> offen;
                for (const auto& [j, s] : eigene)
                    offen.push_back(j);
                while (!offen.empty()) {
                    const std::int64_t i = offen.back();
                    offen.pop_back();
                    if (std::find(beruehrt.begin(), beruehrt.end(), i) != beruehrt.end())
                        continue;
                    beruehrt.push_back(i);
                    for (const auto& [j, s] : stuetzen[static_cast<std::size_t>(i)])
                        offen.push_back(j);
                }
                std::vector<std::int64_t> reihe = beruehrt;
                // Supports lie lower than what they carry, so from the top down a box's added load
                // is complete before it is passed on. The index settles equal heights and fixes
                // the order of the additions.
                std::sort(reihe.begin(), reihe.end(), [&](std::int64_t a, std::int64_t b) {
                    return k[a].z != k[b].z ? k[a].z > k[b].z : a < b;
                });
                for (const auto& [j, s] : eigene)
                    zusatzPuffer[static_cast<std::size_t>(j)] += s * T.g;
                for (const std::int64_t i : reihe)
                    for (const auto& [j, s] : stuetzen[static_cast<std::size_t>(i)])
                        zusatzPuffer[static_cast<std::size_t>(j)] +=
                            s * zusatzPuffer[static_cast<std::size_t>(i)];
            }
            bool zuviel = false;
            // Runs to the end even after a limit is exceeded, because the buffers of all reached
            // boxes must return to 0 for the next check.
            for (const std::int64_t i : beruehrt) {
                const auto u = static_cast<std::size_t>(i);
                if (maxlast[u] && getragen[u] + zusatzPuffer[u] > *maxlast[u] + 1e-6)
                    zuviel = true;
                zuwachs.push_back({i, zusatzPuffer[u]});
                zusatzPuffer[u] = 0;
            }
            if (zuviel)
                return std::nullopt;
        }
        // 8
        if (stops) {
            const std::int64_t s = T.stop;
            const auto erste = static_cast<std::size_t>(nHind);
            // A higher stop is unloaded later. Such a box may lie neither above the new one nor
            // between it and the door, and the new one may not block an earlier stop's box in the
            // same ways. Obstacles are left out, as they are not unloaded.
            if (zugang == Zugang::hinten) {
                for (std::size_t i = erste; i < k.size(); ++i) {
                    const Quader& b = k[i];
                    if (stelle[i] > s && (oben(b, N) || hinten(b, N)))
                        return std::nullopt;
                    if (stelle[i] < s && b.z + b.dz <= z && ueberXY(b, N))
                        return std::nullopt;
                    if (stelle[i] < s && b.x + b.dx <= x && ueberYZ(b, N))
                        return std::nullopt;
                }
            } else {
                std::vector<Quader> spaeter;
                for (std::size_t i = erste; i < k.size(); ++i)
                    if (stelle[i] > s)
                        spaeter.push_back(k[i]);
                if (!seitlichFrei(N, spaeter))
                    return std::nullopt;
                // The new box can shut the last exit of an earlier stop's box: one neighbour at
                // its left leaves side access open, the new box at its right closes it. So each is
                // tested again against everything that stays longer, the new box included.
                for (std::size_t j = erste; j < k.size(); ++j) {
                    if (!(stelle[j] < s))
                        continue;
                    std::vector<Quader> sperren;
                    for (std::size_t i = erste; i < k.size(); ++i)
                        if (stelle[i] > stelle[j])
                            sperren.push_back(k[i]);
                    sperren.push_back(N);
                    if (!seitlichFrei(k[j], sperren))
                        return std::nullopt;
                }
            }
        }
        // 9
        for (const Quader& b : k) {
            // A box whose underside meets the new top now gains a support, which shifts shares
            // already given out: standing on one box with share 1, it may then rest on two with
            // 0.5 each. Increments cannot express that, so everything is recomputed. The first
            // such box settles the outcome. With ladbar set this is not reached, as step 5 refuses
            // any box above.
            if (!(b.z == z + dz && ueberXY(b, N)))
                continue;
            if (!T.stapelbar)
                return std::nullopt;
            // Appended last, the new box gets the same index that setze will give it.
            std::vector<Quader> k2 = k;
            k2.push_back(N);
            std::vector<double> kg2 = kg;
            kg2.push_back(T.g);
            std::vector<std::optional<double>> m2 = maxlast;
            m2.push_back(T.maxlast);
            auto neu = lastenNeu(k2, kg2, m2);
            if (!neu)
                return std::nullopt;
            return Zulassung{Zulassung::Fall::komplett, eigene, {}, neu->first, neu->second};
        }
        return Zulassung{Zulassung::Fall::inkrementell, eigene, zuwachs, {}, {}};
    }

    // Derives supports and loads from the boxes alone, with no use of the loads stored so far, and
    // gives nothing if a limit is exceeded. Whether a box may carry at all is left to the caller.
    static std::optional<std::pair<std::vector<std::vector<Stuetze>>, std::vector<double>>>
    lastenNeu(const std::vector<Quader>& k, const std::vector<double>& kg,
              const std::vector<std::optional<double>>& maxlast) {
        const std::size_t n = k.size();
        std::vector<std::vector<Stuetze>> st(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (!(k[i].z > 0))
                continue;
            std::vector<std::pair<std::int64_t, std::int64_t>> fl;
            std::int64_t summe = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (k[j].z + k[j].dz == k[i].z && ueberXY(k[j], k[i])) {
                    const std::int64_t a =
                        (std::min(k[j].x + k[j].dx, k[i].x + k[i].dx) - std::max(k[j].x, k[i].x)) *
                        (std::min(k[j].y + k[j].dy, k[i].y + k[i].dy) - std::max(k[j].y, k[i].y));
                    fl.push_back({static_cast<std::int64_t>(j), a});
                    summe += a;
                }
            for (const auto& [j, a] : fl)
                st[i].push_back({j, static_cast<double>(a) / static_cast<double>(summe)});
        }
        std::vector<double> getragen(n, 0);
        std::vector<std::size_t> reihe;
        for (std::size_t i = 0; i < n; ++i)
            reihe.push_back(i);
        // From the top down, so that a box's carried load is final before it is handed on. A box
        // of 100 kg carrying 50 passes 150 to its supports, split by their shares.
        std::sort(reihe.begin(), reihe.end(),
                  [&](std::size_t a, std::size_t b) { return k[a].z != k[b].z ? k[a].z > k[b].z : a < b; });
        for (const std::size_t i : reihe)
            for (const auto& [j, s] : st[i])
                getragen[static_cast<std::size_t>(j)] += (getragen[i] + kg[i]) * s;
        for (std::size_t i = 0; i < n; ++i)
            if (maxlast[i] && getragen[i] > *maxlast[i] + 1e-6)
                return std::nullopt;
        return std::pair{st, getragen};
    }
};

} // namespace TovaroKern::Orakel
