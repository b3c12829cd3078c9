// Construction, candidate points and the placement search of the load space.

#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace TovaroKern {

std::vector<TypDaten> typDaten(const std::vector<Pakettyp>& typen, const Regeln& regeln) {
    std::vector<TypDaten> daten;
    daten.reserve(typen.size());
    for (const auto& t : typen)
        daten.push_back({t.ausrichtungen(regeln.zugabe), t.gewicht, t.stapelbar, t.maxAuflast, t.abladestelle,
                         t.nurBoden});
    return daten;
}

Laderaum::Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
                   std::vector<TypDaten> typen)
    : L_(fahrzeug.laenge), B_(fahrzeug.breite), H_(fahrzeug.hoehe), nutzlast_(fahrzeug.nutzlast),
      auflage_(regeln.mindestAuflage), stops_(regeln.abladestellenBeachten), setzregel_(setzregel),
      ladbar_(regeln.ladbareReihenfolge), typen_(std::move(typen)), tuerBreite_(fahrzeug.tuerBreite),
      tuerHoehe_(fahrzeug.tuerHoehe), zugang_(fahrzeug.zugang),
      fehl_(typen_.size() * 8,
            -1) { // a memo slot per type and orientation choice (free, or one of up to six)
    // The placement keys hold positions inside the load space in 21 bits; the model's bounds keep every
    // length far below that.
    if (std::max({L_, B_, H_}) >= std::int64_t{1} << schluesselBits)
        throw std::length_error("load space larger than the placement search supports");
    // Grid cells about as large as the smallest side of a piece: a box then reaches into few cells.
    std::int64_t zelle = std::max({L_, B_, H_, std::int64_t{1}});
    for (const TypDaten& t : typen_)
        for (const Masse& m : t.ausr)
            zelle = std::min({zelle, m.dx, m.dy, m.dz});
    raster_.baue(L_, B_, H_, zelle);
    fuegePunktEin({0, 0, 0});
    for (const Quader& q : fahrzeug.hindernisse) {
        haengeAn(q, {-1, -1}, nullptr);
        stuetzAnfang_.push_back(stuetzFlach_.size());
        neuePunkte(q);
    }
    nHind_ = static_cast<std::int64_t>(fahrzeug.hindernisse.size());
}

void Laderaum::haengeAn(const Quader& q, const Stueck& s, const TypDaten* T) {
    raster_.fuegeEin(q, static_cast<std::uint32_t>(k_.size()));
    marke_.push_back(0);
    k_.push_back(q);
    t_.push_back(T ? s.typ : -1);
    stueck_.push_back(s);
    kg_.push_back(T ? T->g : 0.0);
    tragfaehig_.push_back(T ? T->stapelbar : true);
    maxlast_.push_back(T ? T->maxlast : std::nullopt);
    stelle_.push_back(T ? T->stop : std::numeric_limits<std::int64_t>::min());
    getragen_.push_back(0.0);
}

std::vector<Platzierung> Laderaum::platzierungen() const {
    std::vector<Platzierung> liste;
    liste.reserve(k_.size() - static_cast<std::size_t>(nHind_));
    for (std::size_t i = static_cast<std::size_t>(nHind_); i < k_.size(); ++i)
        liste.push_back({stueck_[i], k_[i]});
    return liste;
}

// ---- candidate points ----

void Laderaum::fuegePunktEin(const Punkt& p) {
    const auto anfang = std::lower_bound(punkte_.begin(), punkte_.end(), p.z,
                                         [](const Punkt& a, std::int64_t z) { return a.z < z; });
    auto ende = anfang;
    for (; ende != punkte_.end() && ende->z == p.z; ++ende)
        if (*ende == p)
            return;
    std::uint32_t platz;
    if (freiePlaetze_.empty()) {
        platz = static_cast<std::uint32_t>(vorrat_.size() / vorratJePunkt);
        vorrat_.resize(vorrat_.size() + vorratJePunkt);
    } else {
        platz = freiePlaetze_.back();
        freiePlaetze_.pop_back();
        std::fill_n(vorrat_.begin() + platz * vorratJePunkt, vorratJePunkt, Vorrat{});
    }
    punktPlatz_.insert(punktPlatz_.begin() + (ende - punkte_.begin()), platz);
    punkte_.insert(ende, p);
}

// The entry of a point for an orientation; a new one replaces the entry used longest ago.
Laderaum::Vorrat& Laderaum::vorratFuer(std::uint32_t platz, const Masse& m) {
    Vorrat* v = vorrat_.data() + platz * vorratJePunkt;
    Vorrat* aeltester = v;
    for (std::size_t i = 0; i < vorratJePunkt; ++i) {
        if (v[i].dx == m.dx && v[i].dy == m.dy && v[i].dz == m.dz) {
            v[i].benutzt = suche_;
            return v[i];
        }
        if (v[i].benutzt < aeltester->benutzt)
            aeltester = v + i;
    }
    *aeltester = Vorrat{static_cast<std::int32_t>(m.dx),
                        static_cast<std::int32_t>(m.dy),
                        static_cast<std::int32_t>(m.dz),
                        0,
                        0,
                        -1,
                        suche_,
                        0};
    return *aeltester;
}

// Whether a box added since box count `seit` may rest under candidate c, which then lacked support.
bool Laderaum::neueAuflage(const Quader& c, std::int32_t seit) const {
    for (std::size_t i = static_cast<std::size_t>(seit); i < k_.size(); ++i) {
        const Quader& b = k_[i];
        if (b.z + b.dz == c.z && b.x < c.x + c.dx && c.x < b.x + b.dx && b.y < c.y + c.dy && c.y < b.y + b.dy)
            return true;
    }
    return false;
}

// Whether the boxes added since the compaction was computed leave it unchanged. The passes only ever look at
// positions x <= X and y <= Y (the point's, or 0), so a box of the band ending beyond X can change them only
// when it ends at or before Y and starts before X + dx.
bool Laderaum::nochGueltig(const Vorrat& v, const Punkt& p) const {
    if (v.stand < 0)
        return false;
    const std::int64_t X = std::max<std::int64_t>(p.x, 0), Y = std::max<std::int64_t>(p.y, 0);
    for (std::size_t i = static_cast<std::size_t>(v.stand); i < k_.size(); ++i) {
        const Quader& b = k_[i];
        if (!(b.z < p.z + v.dz && b.z + b.dz > p.z))
            continue;
        if (b.x + b.dx > X && (b.y + b.dy > Y || b.x >= X + v.dx))
            continue;
        return false;
    }
    return true;
}

void Laderaum::neuePunkte(const Quader& q) {
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < punkte_.size(); ++i) {
        const Punkt& p = punkte_[i];
        if (q.x <= p.x && p.x < q.x + q.dx && q.y <= p.y && p.y < q.y + q.dy && q.z <= p.z &&
            p.z < q.z + q.dz) {
            freiePlaetze_.push_back(punktPlatz_[i]);
            continue;
        }
        punkte_[behalten] = p;
        punktPlatz_[behalten++] = punktPlatz_[i];
    }
    punkte_.resize(behalten);
    punktPlatz_.resize(behalten);
    // The corners of q inside the load space and their projections towards the front wall, the side wall and
    // the floor onto the nearest box faces (the largest end at or before the corner, 0 when no box lies
    // there), all in one pass over the boxes.
    constexpr std::int64_t keins = std::numeric_limits<std::int64_t>::min();
    std::array<Punkt, 3> ecken{{{q.x + q.dx, q.y, q.z}, {q.x, q.y + q.dy, q.z}, {q.x, q.y, q.z + q.dz}}};
    std::array<std::array<std::int64_t, 3>, 3> proj;
    std::size_t n = 0;
    for (const Punkt& c : ecken)
        if (c.x < L_ && c.y < B_ && c.z < H_) {
            ecken[n] = c;
            proj[n++] = {keins, keins, keins};
        }
    const auto nimm = [&](std::size_t e, std::size_t i) {
        const Punkt& c = ecken[e];
        const Quader& b = k_[i];
        const bool inX = b.x <= c.x && c.x < b.x + b.dx;
        const bool inY = b.y <= c.y && c.y < b.y + b.dy;
        const bool inZ = b.z <= c.z && c.z < b.z + b.dz;
        if (inY && inZ && b.x + b.dx <= c.x)
            proj[e][0] = std::max(proj[e][0], b.x + b.dx);
        if (inX && inZ && b.y + b.dy <= c.y)
            proj[e][1] = std::max(proj[e][1], b.y + b.dy);
        if (inX && inY && b.z + b.dz <= c.z)
            proj[e][2] = std::max(proj[e][2], b.z + b.dz);
        return true;
    };
    const bool raster = rasterLohnt();
    if (!raster) // few boxes: one pass over all of them
        for (std::size_t i = 0; i < k_.size(); ++i)
            for (std::size_t e = 0; e < n; ++e)
                nimm(e, i);
    for (std::size_t e = 0; raster && e < n; ++e) {
        const Punkt& c = ecken[e];
        const auto nimmE = [&](std::size_t i) { return nimm(e, i); };
        if (c.x < 0 || c.y < 0 || c.z < 0) { // a corner of an obstacle outside the space: ask every box
            for (std::size_t i = 0; i < k_.size(); ++i)
                nimm(e, i);
            continue;
        }
        // Only boxes on the three rays from the corner towards the walls and the floor can count.
        raster_.jeBox(0, c.x, c.y, c.y + 1, c.z, c.z + 1, nimmE);
        raster_.jeBox(c.x, c.x + 1, 0, c.y, c.z, c.z + 1, nimmE);
        raster_.jeBox(c.x, c.x + 1, c.y, c.y + 1, 0, c.z, nimmE);
        for (const std::uint32_t i : raster_.aussen())
            nimm(e, i);
    }
    for (std::size_t e = 0; e < n; ++e) {
        const Punkt& c = ecken[e];
        const auto wert = [&](int achse) { return proj[e][achse] == keins ? 0 : proj[e][achse]; };
        fuegePunktEin(c);
        fuegePunktEin({wert(0), c.y, c.z});
        fuegePunktEin({c.x, wert(1), c.z});
        fuegePunktEin({c.x, c.y, wert(2)});
    }
}

// ---- placement search ----

void Laderaum::sammleGrundrisse(std::int64_t z, std::int64_t dz) {
    if (band_.gueltig && band_.z == z && band_.dz == dz)
        return;
    band_.x0.clear(), band_.x1.clear(), band_.y0.clear(), band_.y1.clear();
    for (const Quader& b : k_)
        if (b.z < z + dz && b.z + b.dz > z)
            band_.nimm(b);
    band_.fuelleAuf();
    band_.z = z, band_.dz = dz, band_.gueltig = true;
}

// Pads to a multiple of four with footprints that no query counts (every edge at the largest value).
void Laderaum::Band::fuelleAuf() {
    while (x1.size() % 4 != 0) {
        const std::int32_t weit = std::numeric_limits<std::int32_t>::max();
        x0.push_back(weit), x1.push_back(weit), y0.push_back(weit), y1.push_back(weit);
    }
}

void Laderaum::Band::nimm(const Quader& b) {
    x0.push_back(static_cast<std::int32_t>(b.x));
    x1.push_back(static_cast<std::int32_t>(b.x + b.dx));
    y0.push_back(static_cast<std::int32_t>(b.y));
    y1.push_back(static_cast<std::int32_t>(b.y + b.dy));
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

std::pair<std::int64_t, std::int64_t> Laderaum::verdichteBand(const Band& band, std::int64_t x0,
                                                              std::int64_t y0, std::int64_t dx0,
                                                              std::int64_t dy0) {
    // Positions and sizes fit 32 bits (see Grundriss).
    auto x = static_cast<std::int32_t>(x0), y = static_cast<std::int32_t>(y0);
    const auto dx = static_cast<std::int32_t>(dx0), dy = static_cast<std::int32_t>(dy0);
    const std::size_t n = band.x1.size(); // a multiple of 4 (see Band::fuelleAuf)
    const std::int32_t *fx0 = band.x0.data(), *fx1 = band.x1.data(), *fy0 = band.y0.data(),
                       *fy1 = band.y1.data();
    for (int pass = 0; pass < 3; ++pass) {
        const Vier X = alle(x), Y = alle(y), YB = alle(y + dy);
        const std::int32_t nx = groesstes(fx1, n, [&](std::size_t i) {
            return (lade(fx1 + i) <= X) & (lade(fy0 + i) < YB) & (Y < lade(fy1 + i));
        });
        const Vier NX = alle(nx), NXB = alle(nx + dx);
        const std::int32_t ny = groesstes(fy1, n, [&](std::size_t i) {
            return (lade(fy1 + i) <= Y) & (lade(fx0 + i) < NXB) & (NX < lade(fx1 + i));
        });
        if (nx == x && ny == y)
            break;
        x = nx;
        y = ny;
    }
    return {x, y};
}

std::pair<std::int64_t, std::int64_t> Laderaum::verdichte(std::span<const Grundriss> grundrisse,
                                                          std::int64_t x, std::int64_t y, std::int64_t dx,
                                                          std::int64_t dy) {
    Band band;
    for (const Grundriss& f : grundrisse) {
        band.x0.push_back(f.x0);
        band.x1.push_back(f.x1);
        band.y0.push_back(f.y0);
        band.y1.push_back(f.y1);
    }
    band.fuelleAuf();
    return verdichteBand(band, x, y, dx, dy);
}

Laderaum::Schluessel Laderaum::schluessel(const Quader& q) const {
    const auto packe = [](std::int64_t a, std::int64_t b, std::int64_t c) {
        return static_cast<std::uint64_t>(a) << (2 * schluesselBits) |
               static_cast<std::uint64_t>(b) << schluesselBits | static_cast<std::uint64_t>(c);
    };
    switch (setzregel_) {
    case 0:
        return {packe(q.x + q.dx, q.z, q.y), packe(q.x, q.dy, q.dz)};
    case 1:
        return {packe(q.x + q.dx, q.y, q.z), packe(q.x, q.dy, q.dz)};
    default:
        return {packe(q.z, q.x + q.dx, q.y), packe(q.x, q.dy, q.dz)};
    }
}

Quader Laderaum::box(const Schluessel& s) const {
    constexpr std::uint64_t maske = (std::uint64_t{1} << schluesselBits) - 1;
    const auto teil = [&](std::uint64_t w, int i) {
        return static_cast<std::int64_t>(w >> ((2 - i) * schluesselBits) & maske);
    };
    const std::int64_t a = teil(s.hoch, 0), b = teil(s.hoch, 1), c = teil(s.hoch, 2);
    const std::int64_t x = teil(s.tief, 0), dy = teil(s.tief, 1), dz = teil(s.tief, 2);
    switch (setzregel_) {
    case 0:
        return {x, c, b, a - x, dy, dz};
    case 1:
        return {x, b, c, a - x, dy, dz};
    default:
        return {x, c, a, b - x, dy, dz};
    }
}

bool Laderaum::innen(const Quader& n) const {
    return n.x >= 0 && n.y >= 0 && n.z >= 0 && n.x + n.dx <= L_ && n.y + n.dy <= B_ && n.z + n.dz <= H_;
}

bool Laderaum::setze(const Stueck& stueck, std::optional<std::int64_t> ausr) {
    const TypDaten& T = typen_[static_cast<std::size_t>(stueck.typ)];
    const auto anzahl = static_cast<std::int64_t>(T.ausr.size());
    // A chosen orientation is remembered by its position, so equal requests share one memo slot.
    const std::int64_t wahl = ausr ? *ausr % anzahl + 1 : 0;
    const std::size_t memo = static_cast<std::size_t>(stueck.typ * 8 + wahl);
    const auto boxen = static_cast<std::int64_t>(k_.size());
    if (fehl_[memo] == boxen)
        return false;
    const auto scheitern = [&] {
        fehl_[memo] = boxen;
        return false;
    };
    if (!(nutzlast_ + 1e-9 >= gewicht_ + T.g))
        return scheitern();

    ausrichtungen_.clear();
    if (wahl > 0)
        ausrichtungen_.push_back(T.ausr[static_cast<std::size_t>(wahl - 1)]);
    else
        ausrichtungen_.assign(T.ausr.begin(), T.ausr.end());
    // Orientations of equal height share the footprints of a band; their order never changes the result.
    std::stable_sort(ausrichtungen_.begin(), ausrichtungen_.end(),
                     [](const Masse& a, const Masse& b) { return a.dz < b.dz; });

    const bool gemischt = mischer.has_value();
    if (gemischt) {
        reihe_.resize(punkte_.size());
        for (std::size_t i = 0; i < reihe_.size(); ++i)
            reihe_[i] = static_cast<std::uint32_t>(i);
        mischer->mische(reihe_);
        std::stable_sort(reihe_.begin(), reihe_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return punkte_[a].z < punkte_[b].z; });
    }
    const auto position = [&](std::size_t h) { return gemischt ? static_cast<std::size_t>(reihe_[h]) : h; };
    const std::size_t anzahlPunkte = punkte_.size();
    band_.gueltig = false;
    ++suche_;

    // Rule 2 ranks by height first, so each height level is searched on its own, lowest first: the first
    // level with an admissible candidate holds the best one. The other rules search all points at once.
    const bool schichtweise = setzregel_ != 0 && setzregel_ != 1;
    // Offers candidate `slot` of a point (0: compacted, 1: the point itself) unless it is known to fail.
    const auto biete = [&](Vorrat& v, int slot, std::uint8_t bits, const Quader& c, std::uint32_t index) {
        if (v.tot & (1 << slot))
            return;
        if (!innen(c)) { // outside the load space for good; only boxes inside have a key
            v.tot |= bits;
            return;
        }
        if (v.wackel[slot] >= 0) {
            if (!neueAuflage(c, v.wackel[slot])) {
                v.wackel[slot] = static_cast<std::int32_t>(boxen);
                return;
            }
            v.wackel[slot] = -1;
        }
        kandidaten_.push_back({schluessel(c), index, bits});
    };
    for (std::size_t a = 0; a < anzahlPunkte;) {
        std::size_t b = anzahlPunkte;
        if (schichtweise)
            for (b = a + 1; b < anzahlPunkte && punkte_[position(b)].z == punkte_[position(a)].z;)
                ++b;
        kandidaten_.clear();
        for (std::size_t i = a; i < b;) {
            const std::int64_t pz = punkte_[position(i)].z;
            std::size_t j = i + 1;
            while (j < b && punkte_[position(j)].z == pz)
                ++j;
            if (pz > 0 && T.nurBoden)
                break; // the points are sorted by z
            for (const Masse& m : ausrichtungen_) {
                if (pz + m.dz > H_)
                    break; // the orientations are sorted by height
                for (std::size_t h = i; h < j; ++h) {
                    const std::size_t pos = position(h);
                    const Punkt& q = punkte_[pos];
                    Vorrat& v = vorratFuer(punktPlatz_[pos], m);
                    if (!nochGueltig(v, q)) {
                        sammleGrundrisse(pz, m.dz);
                        const auto [x, y] = verdichteBand(band_, q.x, q.y, m.dx, m.dy);
                        if (v.stand < 0 || x != v.x || y != v.y) { // a new compacted candidate
                            v.tot &= 2;
                            v.wackel[0] = -1;
                        }
                        v.x = static_cast<std::int32_t>(x), v.y = static_cast<std::int32_t>(y);
                    }
                    v.stand = static_cast<std::int32_t>(boxen);
                    const auto index = static_cast<std::uint32_t>(&v - vorrat_.data());
                    const bool gleich = v.x == q.x && v.y == q.y;
                    biete(v, 0, gleich ? 3 : 1, {v.x, v.y, pz, m.dx, m.dy, m.dz}, index);
                    if (!gleich)
                        biete(v, 1, 2, {q.x, q.y, pz, m.dx, m.dy, m.dz}, index);
                }
            }
            i = j;
        }
        // The key fixes the box, so testing in ascending key order and stopping at the first admissible box
        // places exactly the admissible box with the smallest key. Equal keys are the same box: tested once.
        std::make_heap(kandidaten_.begin(), kandidaten_.end(), std::greater<>{});
        std::optional<Schluessel> zuletzt;
        Pruefung r = Pruefung::nein;
        for (auto ende = kandidaten_.end(); ende != kandidaten_.begin(); --ende) {
            std::pop_heap(kandidaten_.begin(), ende, std::greater<>{});
            const Kandidat& k = *(ende - 1);
            if (zuletzt != k.s) {
                zuletzt = k.s;
                const Quader c = box(k.s);
                r = pruefe(c, stueck.typ);
                if (r == Pruefung::inkrementell || r == Pruefung::komplett) {
                    setzeEin(c, stueck, T, r);
                    return true;
                }
            }
            Vorrat& v = vorrat_[k.vorrat];
            if (r == Pruefung::tot)
                v.tot |= k.bits;
            if (r == Pruefung::wackelig)
                for (int slot = 0; slot < 2; ++slot)
                    if (k.bits & (1 << slot))
                        v.wackel[slot] = static_cast<std::int32_t>(boxen);
        }
        a = b;
    }
    return scheitern();
}

void Laderaum::setzeEin(const Quader& c, const Stueck& stueck, const TypDaten& T, Pruefung r) {
    haengeAn(c, stueck, &T);
    if (r == Pruefung::inkrementell) {
        stuetzFlach_.insert(stuetzFlach_.end(), eigene_.begin(), eigene_.end());
        stuetzAnfang_.push_back(stuetzFlach_.size());
        for (const auto& [i, w] : zuwachs_)
            getragen_[static_cast<std::size_t>(i)] += w;
    } else {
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
}

} // namespace TovaroKern
