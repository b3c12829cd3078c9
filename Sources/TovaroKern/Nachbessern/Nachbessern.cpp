#include "TovaroKern/Nachbessern/Nachbessern.hpp"

#include "TovaroKern/Nachbessern/Sperrraeume.hpp"
#include "TovaroKern/Planer/Planer.hpp"
#include "TovaroKern/Regeln/Pruefer.hpp"
#include "TovaroKern/Suche/Auftragsbau.hpp"

#include <algorithm>
#include <limits>
#include <span>

namespace TovaroKern::Nachbessern {

namespace {

// x + d, held at the int64 range instead of overflowing: a shift by hand may be any amount.
std::int64_t verschoben(std::int64_t x, std::int64_t d) {
    std::int64_t r = 0;
    if (!__builtin_add_overflow(x, d, &r))
        return r;
    return d > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Plans the pieces `rest` of the load into the space that the placements `stehen` (which stay) and the
// extra obstacles `sperren` leave, and checks the whole load; none when a piece is left over or a rule
// broken.
std::optional<Ladung> planeRest(const Ladung& ladung, std::span<const Platzierung> stehen,
                                std::span<const Platzierung> rest, std::span<const Quader> sperren,
                                const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                                const Regeln& regeln, std::int64_t iterationen, std::uint64_t seed) {
    // The fixed boxes become obstacles of the space that is left; the axles are judged only on the whole
    // load.
    Fahrzeug raum = fahrzeug;
    for (const auto& p : stehen) {
        raum.hindernisse.push_back(p.quader);
        raum.nutzlast -= typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
    }
    raum.hindernisse.insert(raum.hindernisse.end(), sperren.begin(), sperren.end());
    raum.achsen.reset();
    // The load already stands in this vehicle; how many of its kind the fleet offers does not matter here.
    raum.anzahlVerfuegbar.reset();

    // One piece per rest placement; the planned piece (t, k) is the k-th rest piece of type t.
    std::vector<Pakettyp> restTypen = typen;
    for (auto& t : restTypen)
        t.anzahl = 0;
    std::vector<std::vector<std::int64_t>> nummern(typen.size());
    for (const auto& p : rest) {
        const auto t = static_cast<std::size_t>(p.stueck.typ);
        ++restTypen[t].anzahl;
        nummern[t].push_back(p.stueck.nr);
    }

    const Planungsbericht bericht = Planer::plane(Auftragsbau(std::move(restTypen), {std::move(raum)}, regeln)
                                                      .verschachtelt(iterationen, seed)
                                                      .maxFahrzeuge(1)
                                                      .auftrag());
    const Ergebnis& plan = bericht.ergebnis;
    if (!plan.nichtLadbar.empty() || plan.ladungen.size() != 1)
        return std::nullopt;

    std::vector<Platzierung> neu(stehen.begin(), stehen.end());
    for (const auto& p : plan.ladungen.front().platzierungen) {
        const auto& nr = nummern.at(static_cast<std::size_t>(p.stueck.typ));
        neu.push_back({{p.stueck.typ, nr.at(static_cast<std::size_t>(p.stueck.nr))}, p.quader});
    }
    if (!Pruefer::pruefe(neu, typen, fahrzeug, regeln).empty())
        return std::nullopt;
    return Ladung{ladung.fahrzeug, std::move(neu), plan.ladungen.front().setzregel};
}

} // namespace

std::optional<Ladung> neuAbHier(const Ladung& ladung, std::int64_t fest, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t iterationen,
                                std::uint64_t seed) {
    const auto& alle = ladung.platzierungen;
    const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(fest, 0, std::ssize(alle)));
    if (n == alle.size())
        return ladung;
    // A piece whose type is not in the list cannot be re-planned (nor checked).
    for (const auto& p : alle)
        if (p.stueck.typ < 0 || p.stueck.typ >= std::ssize(typen))
            return std::nullopt;

    const std::span<const Platzierung> stehen(alle.data(), n), rest(alle.data() + n, alle.size() - n);
    const auto plan = [&](std::span<const Quader> sperren) {
        return planeRest(ladung, stehen, rest, sperren, typen, fahrzeug, regeln, iterationen, seed);
    };
    if (auto neu = plan({}))
        return neu;
    // The first plan treats the fixed pieces as obstacles that carry anything and block no unloading stop,
    // which often puts the rest where the rules forbid it. A second plan goes around them as they are, as far
    // as obstacles can say so; it is only a second try, since closing the space above a piece also closes
    // what the rules allow there (a box over a low non-stackable box that does not touch it).
    const auto sperren = sperrraeume(stehen, rest, typen, fahrzeug, regeln);
    if (sperren.empty())
        return std::nullopt;
    return plan(sperren);
}

Ladung bewegt(const Ladung& ladung, std::int64_t index, std::int64_t dx, std::int64_t dy, std::int64_t dz,
              bool drehen) {
    Ladung neu = ladung;
    if (index < 0 || index >= std::ssize(neu.platzierungen))
        return neu;
    Quader& q = neu.platzierungen[static_cast<std::size_t>(index)].quader;
    q.x = verschoben(q.x, dx);
    q.y = verschoben(q.y, dy);
    q.z = verschoben(q.z, dz);
    if (drehen)
        std::swap(q.dx, q.dy);
    return neu;
}

} // namespace TovaroKern::Nachbessern
