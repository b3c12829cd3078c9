#include "TovaroKern/Nachbessern/Sperrraeume.hpp"

#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace TovaroKern::Nachbessern {

namespace {

// The rule check's tolerance for a carried load against a maximum, kg.
constexpr double lastToleranz = 1e-6;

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

    // What each fixed piece rests on and carries of the others, as the placement search counts it; the
    // vehicle's obstacles come first and take what rests on them.
    const std::size_t h = fahrzeug.hindernisse.size(), n = fest.size();
    std::vector<Quader> boxen = fahrzeug.hindernisse;
    std::vector<double> kg(h, 0.0);
    for (const auto& p : fest) {
        boxen.push_back(p.quader);
        kg.push_back(typ(p).gewicht);
    }
    const auto lasten = *Laderaum::lastenNeu(boxen, kg, std::vector<std::optional<double>>(boxen.size()));

    // Closed from the bottom up, so that a piece standing on a closed one is closed too.
    std::vector<std::size_t> aufwaerts(n);
    std::iota(aufwaerts.begin(), aufwaerts.end(), std::size_t{0});
    std::stable_sort(aufwaerts.begin(), aufwaerts.end(),
                     [&](std::size_t a, std::size_t b) { return fest[a].quader.z < fest[b].quader.z; });
    std::vector<bool> zu(n, false);
    std::vector<Quader> sperren;
    for (const std::size_t i : aufwaerts) {
        const Pakettyp& t = typ(fest[i]);
        const Quader& q = fest[i].quader;
        const bool frueher = regeln.abladestellenBeachten && t.abladestelle < fruehesteStelle;
        const bool aufGeschlossenem =
            std::any_of(lasten.stuetzen[h + i].begin(), lasten.stuetzen[h + i].end(), [&](const Stuetze& s) {
                const auto j = static_cast<std::size_t>(s.first);
                return j >= h && zu[j - h];
            });
        zu[i] = !t.stapelbar ||
                (t.maxAuflast && lasten.getragen[h + i] + leichtestes > *t.maxAuflast + lastToleranz) ||
                frueher || aufGeschlossenem;
        if (!zu[i])
            continue;
        if (q.z + q.dz < fahrzeug.hoehe)
            sperren.push_back({q.x, q.y, q.z + q.dz, q.dx, q.dy, fahrzeug.hoehe - (q.z + q.dz)});
        // Every piece of the rest would block it from the door side too. That way is closed up to the roof as
        // well: an obstacle carries, and nothing real would carry a piece standing on it.
        if (frueher && fahrzeug.zugang == Zugang::hinten && q.x + q.dx < fahrzeug.laenge &&
            q.z < fahrzeug.hoehe)
            sperren.push_back(
                {q.x + q.dx, q.y, q.z, fahrzeug.laenge - (q.x + q.dx), q.dy, fahrzeug.hoehe - q.z});
    }
    return sperren;
}

} // namespace TovaroKern::Nachbessern
