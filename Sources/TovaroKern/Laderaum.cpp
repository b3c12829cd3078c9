// Construction, candidate points and the placement search of the load space.

#include "TovaroKern/Laderaum.hpp"

#include <algorithm>
#include <functional>
#include <limits>

namespace TovaroKern {

// Keeps the order of typen, because setze uses a piece's typ directly as the index into this list.
std::vector<TypDaten> typDaten(const std::vector<Pakettyp>& typen, const Regeln& regeln) {
    std::vector<TypDaten> daten;
    daten.reserve(typen.size());
    for (const auto& t : typen)
        daten.push_back(
            {t.ausrichtungen(regeln.zugabe), t.gewicht, t.stapelbar, t.maxAuflast, t.abladestelle, t.nurBoden});
    return daten;
}

Laderaum::Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel, std::vector<TypDaten> typen)
    : L_(fahrzeug.laenge), B_(fahrzeug.breite), H_(fahrzeug.hoehe), nutzlast_(fahrzeug.nutzlast),
      auflage_(regeln.mindestAuflage), stops_(regeln.abladestellenBeachten), setzregel_(setzregel),
      ladbar_(regeln.ladbareReihenfolge), typen_(std::move(typen)), tuerBreite_(fahrzeug.tuerBreite),
      tuerHoehe_(fahrzeug.tuerHoehe), zugang_(fahrzeug.zugang),
      fehl_(typen_.size() * 8, -1) { // a memo slot per type and orientation choice (free, or one of up to six)
    // The origin is the first candidate point. Obstacles then enter as ordinary boxes ahead of all
    // pieces, so they occupy indices 0 to nHind_ - 1.
    punkte_.push_back({0, 0, 0});
    for (const Quader& q : fahrzeug.hindernisse) {
        haengeAn(q, {-1, -1}, nullptr);
        // Closes an empty support list. The supports of box i lie between offsets i and i + 1, so
        // even a box without any needs its entry.
        stuetzAnfang_.push_back(stuetzFlach_.size());
        neuePunkte(q);
    }
    nHind_ = static_cast<std::int64_t>(fahrzeug.hindernisse.size());
}

// Grows the parallel per-box arrays together, since they share one index. A null T marks an
// obstacle: type -1, no weight, able to carry, no load limit and the lowest possible stop. Support
// lists and the loads on other boxes are left to the caller.
void Laderaum::haengeAn(const Quader& q, const Stueck& s, const TypDaten* T) {
    k_.push_back(q);
    t_.push_back(T ? s.typ : -1);
    stueck_.push_back(s);
    kg_.push_back(T ? T->g : 0.0);
    tragfaehig_.push_back(T ? T->stapelbar : true);
    maxlast_.push_back(T ? T->maxlast : std::nullopt);
    stelle_.push_back(T ? T->stop : std::numeric_limits<std::int64_t>::min());
    getragen_.push_back(0.0);
}

// Skips the obstacles at the front and returns the pieces in the order they were placed.
std::vector<Platzierung> Laderaum::platzierungen() const {
    std::vector<Platzierung> liste;
    liste.reserve(k_.size() - static_cast<std::size_t>(nHind_));
    for (std::size_t i = static_cast<std::size_t>(nHind_); i < k_.size(); ++i) liste.push_back({stueck_[i], k_[i]});
    return liste;
}

// ---- candidate points ----

void Laderaum::fuegePunktEin(const Punkt& p) {
    // Keeps punkte_ sorted by z without duplicates, which setze needs to walk it level by level. A
    // new point goes behind those of equal height.
    const auto anfang =
        std::lower_bound(punkte_.begin(), punkte_.end(), p.z, [](const Punkt& a, std::int64_t z) { return a.z < z; });
    auto ende = anfang;
    for (; ende != punkte_.end() && ende->z == p.z; ++ende)
        if (*ende == p) return;
    punkte_.insert(ende, p);
}

// Drops points the new box swallows. The far faces do not count as inside: a box from x = 0 with
// dx = 1200 removes a point at x = 1199 but leaves one at x = 1200.
void Laderaum::neuePunkte(const Quader& q) {
    std::erase_if(punkte_, [&](const Punkt& p) {
        return q.x <= p.x && p.x < q.x + q.dx && q.y <= p.y && p.y < q.y + q.dy && q.z <= p.z && p.z < q.z + q.dz;
    });
    const Punkt ecken[3] = {{q.x + q.dx, q.y, q.z}, {q.x, q.y + q.dy, q.z}, {q.x, q.y, q.z + q.dz}};
    for (const Punkt& c : ecken) {
        // A corner on or beyond a wall or the ceiling leaves no room for a box.
        if (c.x >= L_ || c.y >= B_ || c.z >= H_) continue;
        // Projections towards the front wall, the side wall and the floor onto the nearest box faces.
        std::int64_t px = 0, py = 0, pz = 0;
        // q must already be in k_ when this runs. It is then the nearest face for its own far
        // corner, so that projection equals the corner and is discarded as a duplicate.
        for (const Quader& b : k_) {
            const bool inX = b.x <= c.x && c.x < b.x + b.dx;
            const bool inY = b.y <= c.y && c.y < b.y + b.dy;
            const bool inZ = b.z <= c.z && c.z < b.z + b.dz;
            if (inY && inZ && b.x + b.dx <= c.x) px = std::max(px, b.x + b.dx);
            if (inX && inZ && b.y + b.dy <= c.y) py = std::max(py, b.y + b.dy);
            if (inX && inY && b.z + b.dz <= c.z) pz = std::max(pz, b.z + b.dz);
        }
        fuegePunktEin(c);
        fuegePunktEin({px, c.y, c.z});
        fuegePunktEin({c.x, py, c.z});
        fuegePunktEin({c.x, c.y, pz});
    }
}

// ---- placement search ----

void Laderaum::sammleGrundrisse(std::int64_t z, std::int64_t dz) {
    // Collects the boxes that overlap the height band and reuses the result while z and dz stay
    // the same. Mere contact does not count: for z = 1000, a box ending at 1000 is left out and
    // one ending at 1001 is included.
    if (band_.gueltig && band_.z == z && band_.dz == dz) return;
    band_.x0.clear(), band_.x1.clear(), band_.y0.clear(), band_.y1.clear();
    for (const Quader& b : k_)
        if (b.z < z + dz && b.z + b.dz > z) band_.nimm(b);
    band_.z = z, band_.dz = dz, band_.gueltig = true;
}

void Laderaum::Band::nimm(const Quader& b) {
    x0.push_back(static_cast<std::int32_t>(b.x));
    x1.push_back(static_cast<std::int32_t>(b.x + b.dx));
    y0.push_back(static_cast<std::int32_t>(b.y));
    y1.push_back(static_cast<std::int32_t>(b.y + b.dy));
}

namespace {

constexpr std::int32_t keiner = std::numeric_limits<std::int32_t>::min();

// The largest value of `ende` over the footprints that `trifft`, else 0. Written without branches over plain
// arrays so that the compiler vectorises it; the footprints of one band are few, so a scan beats an index.
template <class Trifft> std::int32_t groesstes(const std::int32_t* ende, std::size_t n, Trifft trifft) {
    // The marker lets the loop tell "nothing hit" from a real end; the result is then 0, the wall
    // itself.
    std::int32_t best = keiner;
    for (std::size_t i = 0; i < n; ++i) best = std::max(best, trifft(i) ? ende[i] : keiner);
    return best == keiner ? 0 : best;
}

} // namespace

// Slides a footprint towards the front wall and then the side wall until it meets another one. The
// y step already uses the new x, and a shift in y can free the way in x, hence up to three passes.
// Example: an 800 by 800 box at (2000, 0) facing a footprint of 1200 by 800 at the origin moves to
// (1200, 0), and the second pass changes nothing and stops.
std::pair<std::int64_t, std::int64_t> Laderaum::verdichteBand(const Band& band, std::int64_t x0, std::int64_t y0,
                                                              std::int64_t dx0, std::int64_t dy0) {
    // Positions and sizes fit 32 bits (see Grundriss).
    auto x = static_cast<std::int32_t>(x0), y = static_cast<std::int32_t>(y0);
    const auto dx = static_cast<std::int32_t>(dx0), dy = static_cast<std::int32_t>(dy0);
    const std::size_t n = band.x1.size();
    const std::int32_t *fx0 = band.x0.data(), *fx1 = band.x1.data(), *fy0 = band.y0.data(), *fy1 = band.y1.data();
    for (int pass = 0; pass < 3; ++pass) {
        const std::int32_t nx =
            groesstes(fx1, n, [&](std::size_t i) { return (fx1[i] <= x) & (fy0[i] < y + dy) & (y < fy1[i]); });
        const std::int32_t ny =
            groesstes(fy1, n, [&](std::size_t i) { return (fy1[i] <= y) & (fx0[i] < nx + dx) & (nx < fx1[i]); });
        if (nx == x && ny == y) break;
        x = nx;
        y = ny;
    }
    return {x, y};
}

// Repacks the footprints into the array form so that both entry points share the same sliding
// code.
std::pair<std::int64_t, std::int64_t> Laderaum::verdichte(std::span<const Grundriss> grundrisse, std::int64_t x,
                                                          std::int64_t y, std::int64_t dx, std::int64_t dy) {
    Band band;
    for (const Grundriss& f : grundrisse) {
        band.x0.push_back(f.x0);
        band.x1.push_back(f.x1);
        band.y0.push_back(f.y0);
        band.y1.push_back(f.y1);
    }
    return verdichteBand(band, x, y, dx, dy);
}

// The first numbers rank the candidates under the chosen rule, the rest make the key complete. The
// far end x + dx is stored next to x, so box can recover dx: an end of 2000 and x = 1200 give 800.
Laderaum::Schluessel Laderaum::schluessel(const Quader& q) const {
    switch (setzregel_) {
    case 0: return {q.x + q.dx, q.z, q.y, q.x, q.dy, q.dz};
    case 1: return {q.x + q.dx, q.y, q.z, q.x, q.dy, q.dz};
    default: return {q.z, q.x + q.dx, q.y, q.x, q.dy, q.dz};
    }
}

// Exact inverse of schluessel; reordering a key there without adapting the indices here would
// place a different box from the one ranked.
Quader Laderaum::box(const Schluessel& s) const {
    switch (setzregel_) {
    case 0: return {s[3], s[2], s[1], s[0] - s[3], s[4], s[5]};
    case 1: return {s[3], s[1], s[2], s[0] - s[3], s[4], s[5]};
    default: return {s[3], s[2], s[0], s[1] - s[3], s[4], s[5]};
    }
}

// Places one piece in the best admissible position, or returns false and leaves the boxes and
// weight unchanged. It gathers candidates from the points and orientations, ranks them by key,
// takes the first one pruefe accepts and then updates supports, loads, weight and points.
bool Laderaum::setze(const Stueck& stueck, std::optional<std::int64_t> ausr) {
    const TypDaten& T = typen_[static_cast<std::size_t>(stueck.typ)];
    const auto anzahl = static_cast<std::int64_t>(T.ausr.size());
    // A chosen orientation is remembered by its position, so equal requests share one memo slot.
    const std::int64_t wahl = ausr ? *ausr % anzahl + 1 : 0;
    // With two orientations, requests 1 and 3 both give wahl 2, and for type 2 that is slot 2 * 8
    // + 2 = 18. Slot 0 of each type stands for a free choice.
    const std::size_t memo = static_cast<std::size_t>(stueck.typ * 8 + wahl);
    const auto boxen = static_cast<std::int64_t>(k_.size());
    // A failure is stored as the box count at which it happened. The next placed piece changes
    // that count, so the entry expires by itself.
    if (fehl_[memo] == boxen) return false;
    const auto scheitern = [&] {
        fehl_[memo] = boxen;
        return false;
    };
    // The small allowance absorbs rounding in the summed weights. Written as a negated comparison,
    // the test also fails for a weight that is not a number.
    if (!(nutzlast_ + 1e-9 >= gewicht_ + T.g)) return scheitern();

    ausrichtungen_.clear();
    if (wahl > 0)
        ausrichtungen_.push_back(T.ausr[static_cast<std::size_t>(wahl - 1)]);
    else
        ausrichtungen_.assign(T.ausr.begin(), T.ausr.end());
    // Orientations of equal height share the footprints of a band; their order never changes the result.
    std::stable_sort(ausrichtungen_.begin(), ausrichtungen_.end(),
                     [](const Masse& a, const Masse& b) { return a.dz < b.dz; });

    const std::vector<Punkt>* punkte = &punkte_;
    if (mischer) {
        // Shuffles a copy, so punkte_ keeps its own order. The stable sort restores ascending
        // height, which the search below needs, and leaves the shuffled order within each level.
        reihe_.assign(punkte_.begin(), punkte_.end());
        mischer->mische(reihe_);
        std::stable_sort(reihe_.begin(), reihe_.end(), [](const Punkt& a, const Punkt& b) { return a.z < b.z; });
        punkte = &reihe_;
    }
    const auto& p = *punkte;
    // The footprints kept from an earlier call may lack boxes placed since.
    band_.gueltig = false;

    // Rule 2 ranks by height first, so each height level is searched on its own, lowest first: the first level
    // with an admissible candidate holds the best one. The other rules search all points at once.
    const bool schichtweise = setzregel_ != 0 && setzregel_ != 1;
    for (std::size_t a = 0; a < p.size();) {
        std::size_t b = p.size();
        if (schichtweise)
            for (b = a + 1; b < p.size() && p[b].z == p[a].z;) ++b;
        kandidaten_.clear();
        // Within the window, points of equal height are handled together so that they share one
        // set of footprints per orientation height.
        for (std::size_t i = a; i < b;) {
            const std::int64_t pz = p[i].z;
            std::size_t j = i + 1;
            while (j < b && p[j].z == pz) ++j;
            if (pz > 0 && T.nurBoden) break; // the points are sorted by z
            for (const Masse& m : ausrichtungen_) {
                if (pz + m.dz > H_) break; // the orientations are sorted by height
                sammleGrundrisse(pz, m.dz);
                for (std::size_t h = i; h < j; ++h) {
                    const auto [x, y] = verdichteBand(band_, p[h].x, p[h].y, m.dx, m.dy);
                    kandidaten_.push_back(schluessel({x, y, pz, m.dx, m.dy, m.dz}));
                    // The unshifted position is offered too, as pruefe may accept it where it
                    // rejects the shifted one.
                    if (x != p[h].x || y != p[h].y)
                        kandidaten_.push_back(schluessel({p[h].x, p[h].y, pz, m.dx, m.dy, m.dz}));
                }
            }
            i = j;
        }
        // The key fixes the box, so testing in ascending key order and stopping at the first admissible box
        // places exactly the admissible box with the smallest key.
        std::make_heap(kandidaten_.begin(), kandidaten_.end(), std::greater<>{});
        // Several points can lead to the same box. Equal keys leave the heap one after another, so
        // comparing with the last one is enough to test each box once.
        std::optional<Schluessel> zuletzt;
        // Each pop moves the smallest remaining key to the end of the shrinking range, so the keys
        // are sorted only as far as the search gets.
        for (auto ende = kandidaten_.end(); ende != kandidaten_.begin(); --ende) {
            std::pop_heap(kandidaten_.begin(), ende, std::greater<>{});
            const Schluessel& s = *(ende - 1);
            if (zuletzt == s) continue;
            zuletzt = s;
            const Quader c = box(s);
            const Pruefung r = pruefe(c, stueck.typ);
            if (r == Pruefung::nein) continue;
            // Must come before the load updates, which rely on the new box having its own entry in
            // getragen_, and before neuePunkte, which scans k_.
            haengeAn(c, stueck, &T);
            // Here it suffices to append the new box's supports and add the extra load to the
            // boxes concerned.
            if (r == Pruefung::inkrementell) {
                stuetzFlach_.insert(stuetzFlach_.end(), eigene_.begin(), eigene_.end());
                stuetzAnfang_.push_back(stuetzFlach_.size());
                for (const auto& [i, w] : zuwachs_) getragen_[static_cast<std::size_t>(i)] += w;
            } else {
                // Otherwise the supports and loads of all boxes are replaced by those in lasten_.
                // The offsets restart at a single 0, from which each list adds its end.
                stuetzFlach_.clear();
                stuetzAnfang_.assign(1, 0);
                for (const auto& liste : lasten_->stuetzen) {
                    stuetzFlach_.insert(stuetzFlach_.end(), liste.begin(), liste.end());
                    stuetzAnfang_.push_back(stuetzFlach_.size());
                }
                getragen_ = lasten_->getragen;
                ++unterstellt_;
            }
            gewicht_ += T.g;
            neuePunkte(c);
            return true;
        }
        // Reached only when no candidate in this window was accepted; the search goes on with the
        // next height level, or ends under the rules that take all points at once.
        a = b;
    }
    return scheitern();
}

} // namespace TovaroKern
