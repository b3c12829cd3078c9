#include "TovaroKern/Nachbessern/Sperrraeume.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace TovaroKern::Nachbessern {

namespace {

// The rule check's tolerance for a carried load against a maximum, kg.
constexpr double lastToleranz = 1e-6;

std::int64_t ueberlappung(std::int64_t a, std::int64_t da, std::int64_t b, std::int64_t db) {
    return std::max<std::int64_t>(std::min(a + da, b + db) - std::max(a, b), 0);
}

// The footprint area that box o rests on box u with (o's bottom on u's top), mm².
std::int64_t auflageflaeche(const Quader& o, const Quader& u) {
    if (o.z <= 0 || o.z != u.z + u.dz)
        return 0;
    return ueberlappung(o.x, o.dx, u.x, u.dx) * ueberlappung(o.y, o.dy, u.y, u.dy);
}

} // namespace

std::vector<Quader> sperrraeume(std::span<const Platzierung> fest, std::span<const Platzierung> rest,
                                const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                                const Regeln& regeln) {
    if (fest.empty() || rest.empty())
        return {};
    const auto typ = [&](const Platzierung& p) -> const Pakettyp& {
        return typen[static_cast<std::size_t>(p.stueck.typ)];
    };
    double leichtestes = std::numeric_limits<double>::infinity();
    std::int64_t fruehesteStelle = std::numeric_limits<std::int64_t>::max();
    for (const auto& p : rest) {
        leichtestes = std::min(leichtestes, typ(p).gewicht);
        fruehesteStelle = std::min(fruehesteStelle, typ(p).abladestelle);
    }

    // What the fixed pieces carry of each other, from the top down, as the rule check counts it: each box
    // passes its weight and load to what it rests on in proportion to the areas; obstacles take their share
    // out of the count.
    const std::size_t n = fest.size();
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](std::size_t a, std::size_t b) { return fest[a].quader.z > fest[b].quader.z; });
    std::vector<double> getragen(n, 0.0);
    for (const std::size_t i : reihe) {
        const Quader& o = fest[i].quader;
        std::int64_t summe = 0;
        for (const auto& h : fahrzeug.hindernisse)
            summe += auflageflaeche(o, h);
        for (std::size_t j = 0; j < n; ++j)
            summe += auflageflaeche(o, fest[j].quader);
        if (summe <= 0)
            continue;
        const double last = typ(fest[i]).gewicht + getragen[i];
        for (std::size_t j = 0; j < n; ++j)
            if (const std::int64_t a = auflageflaeche(o, fest[j].quader); a > 0)
                getragen[j] += last * static_cast<double>(a) / static_cast<double>(summe);
    }

    // Closed from the bottom up, so that a piece standing on a closed one is closed too.
    std::vector<bool> zu(n, false);
    std::vector<std::size_t> aufwaerts(reihe.rbegin(), reihe.rend());
    std::vector<Quader> sperren;
    for (const std::size_t i : aufwaerts) {
        const Pakettyp& t = typ(fest[i]);
        const Quader& q = fest[i].quader;
        const bool frueher = regeln.abladestellenBeachten && t.abladestelle < fruehesteStelle;
        zu[i] = !t.stapelbar || (t.maxAuflast && getragen[i] + leichtestes > *t.maxAuflast + lastToleranz) ||
                frueher;
        for (std::size_t j = 0; j < n && !zu[i]; ++j)
            zu[i] = zu[j] && auflageflaeche(q, fest[j].quader) > 0;
        if (!zu[i])
            continue;
        if (q.z + q.dz < fahrzeug.hoehe)
            sperren.push_back({q.x, q.y, q.z + q.dz, q.dx, q.dy, fahrzeug.hoehe - (q.z + q.dz)});
        // Every piece of the rest would block it from the door side too. That way is closed up to the roof as
        // well: an obstacle carries, and nothing real would carry a piece standing on it.
        if (frueher && fahrzeug.zugang == Zugang::hinten && q.x + q.dx < fahrzeug.laenge && q.z < fahrzeug.hoehe)
            sperren.push_back({q.x + q.dx, q.y, q.z, fahrzeug.laenge - (q.x + q.dx), q.dy, fahrzeug.hoehe - q.z});
    }
    return sperren;
}

} // namespace TovaroKern::Nachbessern
