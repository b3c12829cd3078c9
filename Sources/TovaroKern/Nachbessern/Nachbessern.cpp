#include "TovaroKern/Nachbessern/Nachbessern.hpp"

#include "TovaroKern/Planer/Planer.hpp"
#include "TovaroKern/Regeln/Pruefer.hpp"
#include "TovaroKern/Suche/Auftragsbau.hpp"

#include <algorithm>
#include <limits>

namespace TovaroKern::Nachbessern {

namespace {

// x + d, held at the int64 range instead of overflowing: a shift by hand may be any amount.
std::int64_t verschoben(std::int64_t x, std::int64_t d) {
    std::int64_t r = 0;
    if (!__builtin_add_overflow(x, d, &r))
        return r;
    return d > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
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

    // The fixed boxes become obstacles of the space that is left; the axles are judged only on the whole
    // load.
    Fahrzeug rest = fahrzeug;
    for (std::size_t i = 0; i < n; ++i) {
        rest.hindernisse.push_back(alle[i].quader);
        rest.nutzlast -= typen[static_cast<std::size_t>(alle[i].stueck.typ)].gewicht;
    }
    rest.achsen.reset();
    // The load already stands in this vehicle; how many of its kind the fleet offers does not matter here.
    rest.anzahlVerfuegbar.reset();

    // One piece per rest placement; the planned piece (t, k) is the k-th rest piece of type t.
    std::vector<Pakettyp> restTypen = typen;
    for (auto& t : restTypen)
        t.anzahl = 0;
    std::vector<std::vector<std::int64_t>> nummern(typen.size());
    for (std::size_t i = n; i < alle.size(); ++i) {
        const auto t = static_cast<std::size_t>(alle[i].stueck.typ);
        ++restTypen[t].anzahl;
        nummern[t].push_back(alle[i].stueck.nr);
    }

    const Planungsbericht bericht = Planer::plane(Auftragsbau(std::move(restTypen), {std::move(rest)}, regeln)
                                                      .verschachtelt(iterationen, seed)
                                                      .maxFahrzeuge(1)
                                                      .auftrag());
    const Ergebnis& plan = bericht.ergebnis;
    if (!plan.nichtLadbar.empty() || plan.ladungen.size() != 1)
        return std::nullopt;

    std::vector<Platzierung> neu(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(n));
    for (const auto& p : plan.ladungen.front().platzierungen) {
        const auto& nr = nummern.at(static_cast<std::size_t>(p.stueck.typ));
        neu.push_back({{p.stueck.typ, nr.at(static_cast<std::size_t>(p.stueck.nr))}, p.quader});
    }
    if (!Pruefer::pruefe(neu, typen, fahrzeug, regeln).empty())
        return std::nullopt;
    return Ladung{ladung.fahrzeug, std::move(neu), plan.ladungen.front().setzregel};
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
