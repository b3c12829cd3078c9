// Admissibility of a candidate box: bounds, payload, door, loadable order, overlap, support, carried loads
// and unloading stops; and the recomputation of all supports and carried loads.

#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <algorithm>
#include <numeric>

namespace TovaroKern {

namespace {

// Weights are compared with these tolerances: a payload exactly reached, or a maximum load exactly reached,
// passes.
constexpr double nutzlastToleranz = 1e-9;
constexpr double lastToleranz = 1e-6;

bool inX(const Quader& a, const Quader& b) {
    return a.x < b.x + b.dx && b.x < a.x + a.dx;
}
bool inY(const Quader& a, const Quader& b) {
    return a.y < b.y + b.dy && b.y < a.y + a.dy;
}
bool inZ(const Quader& a, const Quader& b) {
    return a.z < b.z + b.dz && b.z < a.z + a.dz;
}

// Relations of box b to box n.
bool ueber(const Quader& b, const Quader& n) {
    return b.z >= n.z + n.dz && inX(b, n) && inY(b, n);
}
bool unter(const Quader& b, const Quader& n) {
    return b.z + b.dz <= n.z && inX(b, n) && inY(b, n);
}
bool zurTuer(const Quader& b, const Quader& n) {
    return b.x >= n.x + n.dx && inY(b, n) && inZ(b, n);
}
bool zurStirnwand(const Quader& b, const Quader& n) {
    return b.x + b.dx <= n.x && inY(b, n) && inZ(b, n);
}
bool linksDaneben(const Quader& b, const Quader& n) {
    return b.y + b.dy <= n.y && inX(b, n) && inZ(b, n);
}
bool rechtsDaneben(const Quader& b, const Quader& n) {
    return b.y >= n.y + n.dy && inX(b, n) && inZ(b, n);
}

std::int64_t flaeche(const Quader& a, const Quader& b) {
    return (std::min(a.x + a.dx, b.x + b.dx) - std::max(a.x, b.x)) *
           (std::min(a.y + a.dy, b.y + b.dy) - std::max(a.y, b.y));
}

// Whether a box can be reached from the side: blocked when boxes lie on both sides of it and, for access from
// both the rear and the side, also towards the door.
struct Seitensperre {
    bool tuer = false, links = false, rechts = false;
    void nimm(const Quader& b, const Quader& n) {
        tuer = tuer || zurTuer(b, n);
        links = links || linksDaneben(b, n);
        rechts = rechts || rechtsDaneben(b, n);
    }
    bool gesperrt(Zugang zugang) const { return links && rechts && (zugang == Zugang::seite || tuer); }
};

} // namespace

bool Laderaum::passtDurchTuer(const Quader& n) const {
    if (tuerHoehe_ && n.dz > *tuerHoehe_)
        return false;
    if (!tuerBreite_)
        return true;
    const std::int64_t b = *tuerBreite_;
    return zugang_ == Zugang::hinten  ? n.dy <= b
           : zugang_ == Zugang::seite ? n.dx <= b
                                      : (n.dy <= b || n.dx <= b);
}

// Loadable order: nothing placed earlier may stand above the box or block its way in.
bool Laderaum::ladbareReihenfolge(const Quader& n) const {
    if (zugang_ == Zugang::hinten) {
        for (const Quader& b : k_)
            if (ueber(b, n) || zurTuer(b, n))
                return false;
        return true;
    }
    Seitensperre sperre;
    for (const Quader& b : k_) {
        if (ueber(b, n))
            return false;
        sperre.nimm(b, n);
    }
    return !sperre.gesperrt(zugang_);
}

// A later stop must not block an earlier one; obstacles take no part.
bool Laderaum::abladestellen(const Quader& n, const TypDaten& T) const {
    const std::int64_t s = T.stop;
    const std::size_t erste = static_cast<std::size_t>(nHind_);
    if (zugang_ == Zugang::hinten) {
        for (std::size_t i = erste; i < k_.size(); ++i) {
            const Quader& b = k_[i];
            if (stelle_[i] > s && (ueber(b, n) || zurTuer(b, n)))
                return false;
            if (stelle_[i] < s && (unter(b, n) || zurStirnwand(b, n)))
                return false;
        }
        return true;
    }
    Seitensperre sperre;
    for (std::size_t i = erste; i < k_.size(); ++i) {
        if (stelle_[i] <= s)
            continue;
        if (ueber(k_[i], n))
            return false;
        sperre.nimm(k_[i], n);
    }
    if (sperre.gesperrt(zugang_))
        return false;
    for (std::size_t j = erste; j < k_.size(); ++j) {
        if (stelle_[j] >= s)
            continue;
        const Quader& q = k_[j];
        Seitensperre sj;
        for (std::size_t i = erste; i < k_.size(); ++i) {
            if (stelle_[i] <= stelle_[j])
                continue;
            if (ueber(k_[i], q))
                return false;
            sj.nimm(k_[i], q);
        }
        if (ueber(n, q))
            return false;
        sj.nimm(n, q);
        if (sj.gesperrt(zugang_))
            return false;
    }
    return true;
}

// Adds the new box's weight g to every box it reaches through the supports (eigene_ holds the new box's own).
// Each reached box is visited once, from the top down: a box passes its load on only after every reached box
// resting on it has added its share, so the work is linear in the reached boxes and their supports. The
// reached boxes are listed in the order a depth-first walk from the end of its work stack first meets them.
bool Laderaum::traegtLast(double g) {
    const std::size_t n = k_.size();
    if (zusatzPuffer_.size() < n)
        zusatzPuffer_.resize(n, 0.0);
    if (offen_.size() < n)
        offen_.resize(n, 0);
    beruehrt_.clear();
    stapel_.clear();

    // Reach, and count for every reached box the reached boxes (or the new one) resting on it.
    for (const auto& [j, s] : eigene_) {
        ++offen_[static_cast<std::size_t>(j)];
        stapel_.push_back(j);
    }
    while (!stapel_.empty()) {
        const std::int64_t i = stapel_.back();
        stapel_.pop_back();
        auto& zaehler = zusatzPuffer_[static_cast<std::size_t>(i)];
        if (zaehler != 0.0)
            continue; // already reached (marked below until the accumulation starts)
        zaehler = 1.0;
        beruehrt_.push_back(i);
        for (const auto& [j, s] : stuetzen(static_cast<std::size_t>(i))) {
            ++offen_[static_cast<std::size_t>(j)];
            stapel_.push_back(j);
        }
    }
    for (const std::int64_t i : beruehrt_)
        zusatzPuffer_[static_cast<std::size_t>(i)] = 0.0;

    // Accumulate from the top down.
    for (const auto& [j, s] : eigene_) {
        zusatzPuffer_[static_cast<std::size_t>(j)] += s * g;
        if (--offen_[static_cast<std::size_t>(j)] == 0)
            stapel_.push_back(j);
    }
    while (!stapel_.empty()) {
        const std::int64_t i = stapel_.back();
        stapel_.pop_back();
        const double w = zusatzPuffer_[static_cast<std::size_t>(i)];
        for (const auto& [j, s] : stuetzen(static_cast<std::size_t>(i))) {
            zusatzPuffer_[static_cast<std::size_t>(j)] += s * w;
            if (--offen_[static_cast<std::size_t>(j)] == 0)
                stapel_.push_back(j);
        }
    }

    bool haelt = true;
    zuwachs_.clear();
    for (const std::int64_t i : beruehrt_) {
        const auto u = static_cast<std::size_t>(i);
        if (maxlast_[u] && getragen_[u] + zusatzPuffer_[u] > *maxlast_[u] + lastToleranz)
            haelt = false;
        zuwachs_.push_back({i, zusatzPuffer_[u]});
        zusatzPuffer_[u] = 0.0;
        offen_[u] = 0;
    }
    return haelt;
}

// The checks run cheapest first. Those that depend only on the box and the placed boxes come first: a box
// that fails one of them can never be placed (boxes are never removed), which the search remembers (`tot`).
Laderaum::Pruefung Laderaum::pruefe(const Quader& n, std::int64_t typ) {
    const TypDaten& T = typen_[static_cast<std::size_t>(typ)];
    if (!innen(n))
        return Pruefung::tot;
    if (!passtDurchTuer(n))
        return Pruefung::tot;
    // Overlap, the supports under the box and whether a placed box rests on it: only boxes in the grid cells
    // from just below the box to just above it can touch it.
    flaechen_.clear();
    bool getragenVonNeuem = false;
    const auto pruefeBox = [&](std::size_t i) {
        const Quader& b = k_[i];
        if (!inX(b, n) || !inY(b, n))
            return true;
        if (inZ(b, n))
            return false;
        if (n.z > 0 && b.z + b.dz == n.z)
            flaechen_.push_back({static_cast<std::int64_t>(i), static_cast<double>(flaeche(b, n))});
        if (b.z == n.z + n.dz)
            getragenVonNeuem = true;
        return true;
    };
    if (!rasterLohnt()) {
        for (std::size_t i = 0; i < k_.size(); ++i)
            if (!pruefeBox(i))
                return Pruefung::tot;
    } else {
        if (++stempel_ == 0) { // after 2^32 tests: start the marks afresh
            std::fill(marke_.begin(), marke_.end(), 0);
            stempel_ = 1;
        }
        const bool frei =
            raster_.jeBox(n.x, n.x + n.dx, n.y, n.y + n.dy, n.z - 1, n.z + n.dz + 1, [&](std::size_t i) {
                if (marke_[i] == stempel_)
                    return true;
                marke_[i] = stempel_;
                return pruefeBox(i);
            });
        if (!frei)
            return Pruefung::tot;
        for (const std::uint32_t i : raster_.aussen())
            if (!pruefeBox(i))
                return Pruefung::tot;
        // The supports in box order.
        std::sort(flaechen_.begin(), flaechen_.end(),
                  [](const Stuetze& a, const Stuetze& b) { return a.first < b.first; });
    }
    if (ladbar_ && !ladbareReihenfolge(n))
        return Pruefung::tot;
    // A support that may carry nothing stays under the box for good.
    for (const auto& [i, a] : flaechen_)
        if (!tragfaehig_[static_cast<std::size_t>(i)])
            return Pruefung::tot;

    if (!(gewicht_ + T.g <= nutzlast_ + nutzlastToleranz))
        return Pruefung::nein;
    if (T.nurBoden && n.z != 0)
        return Pruefung::nein;
    eigene_.clear();
    if (n.z > 0) {
        std::int64_t summe = 0;
        for (const auto& [i, a] : flaechen_)
            summe += static_cast<std::int64_t>(a);
        const double S = static_cast<double>(summe);
        if (S < static_cast<double>(n.dy) * (static_cast<double>(n.dx) * auflage_) - lastToleranz)
            return Pruefung::wackelig;
        for (const auto& [i, a] : flaechen_)
            eigene_.push_back({i, a / S});
    }
    if (stops_ && !abladestellen(n, T))
        return Pruefung::nein;
    if (getragenVonNeuem && !T.stapelbar)
        return Pruefung::nein;
    zuwachs_.clear();
    if (n.z > 0 && !traegtLast(T.g))
        return Pruefung::nein;
    if (!getragenVonNeuem)
        return Pruefung::inkrementell;

    // A placed box rests on the new one: supports and loads of every box change, so recompute them all.
    std::vector<Quader> k = k_;
    k.push_back(n);
    std::vector<double> kg = kg_;
    kg.push_back(T.g);
    std::vector<std::optional<double>> maxlast = maxlast_;
    maxlast.push_back(T.maxlast);
    lasten_ = lastenNeu(k, kg, maxlast);
    return lasten_ ? Pruefung::komplett : Pruefung::nein;
}

std::optional<Zulassung> Laderaum::zulaessig(std::int64_t x, std::int64_t y, std::int64_t z, std::int64_t dx,
                                             std::int64_t dy, std::int64_t dz, std::int64_t typ) {
    switch (pruefe({x, y, z, dx, dy, dz}, typ)) {
    case Pruefung::nein:
    case Pruefung::tot:
    case Pruefung::wackelig:
        return std::nullopt;
    case Pruefung::inkrementell:
        return Zulassung{Zulassung::Fall::inkrementell, eigene_, zuwachs_, {}, {}};
    case Pruefung::komplett:
        return Zulassung{Zulassung::Fall::komplett, eigene_, {}, lasten_->stuetzen, lasten_->getragen};
    }
    return std::nullopt;
}

std::optional<Laderaum::Lasten> Laderaum::lastenNeu(const std::vector<Quader>& k,
                                                    const std::vector<double>& kg,
                                                    const std::vector<std::optional<double>>& maxlast) {
    const std::size_t n = k.size();
    Lasten l{std::vector<std::vector<Stuetze>>(n), std::vector<double>(n, 0.0)};
    // Supports: the boxes whose top is this box's bottom, in box order, found among the boxes sorted by top.
    std::vector<std::size_t> nachOberkante(n);
    std::iota(nachOberkante.begin(), nachOberkante.end(), std::size_t{0});
    const auto oben = [&](std::size_t i) { return k[i].z + k[i].dz; };
    std::stable_sort(nachOberkante.begin(), nachOberkante.end(),
                     [&](std::size_t a, std::size_t b) { return oben(a) < oben(b); });
    for (std::size_t i = 0; i < n; ++i) {
        if (k[i].z <= 0)
            continue;
        auto j = std::lower_bound(nachOberkante.begin(), nachOberkante.end(), k[i].z,
                                  [&](std::size_t a, std::int64_t z) { return oben(a) < z; });
        std::int64_t summe = 0;
        auto& st = l.stuetzen[i];
        for (; j != nachOberkante.end() && oben(*j) == k[i].z; ++j) {
            if (!inX(k[*j], k[i]) || !inY(k[*j], k[i]))
                continue;
            const std::int64_t a = flaeche(k[*j], k[i]);
            summe += a;
            st.push_back({static_cast<std::int64_t>(*j), static_cast<double>(a)});
        }
        for (auto& [j2, a] : st)
            a /= static_cast<double>(summe);
    }
    // Carried loads from the top down: every box passes its own weight and its load on to its supports.
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::sort(reihe.begin(), reihe.end(),
              [&](std::size_t a, std::size_t b) { return k[a].z != k[b].z ? k[a].z > k[b].z : a < b; });
    for (const std::size_t i : reihe)
        for (const auto& [j, s] : l.stuetzen[i])
            l.getragen[static_cast<std::size_t>(j)] += (l.getragen[i] + kg[i]) * s;
    for (std::size_t i = 0; i < n; ++i)
        if (maxlast[i] && l.getragen[i] > *maxlast[i] + lastToleranz)
            return std::nullopt;
    return l;
}

} // namespace TovaroKern
