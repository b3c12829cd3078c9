// Cheaper vehicles: a whole load moves to a cheaper vehicle type when all its pieces fit into one load there.

#include "TovaroKern/Reparatur/Verkleinern.hpp"

#include "TovaroKern/Reparatur/Gemeinsam.hpp"
#include "TovaroKern/Suche/Annealing.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Start.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

constexpr std::int64_t annealingZuege = 300;

// The cheaper vehicle indices that are still available, cheapest first, equal costs by index.
std::vector<std::int64_t> kandidaten(double kosten, const std::vector<std::int64_t>& benutzt,
                                     const std::vector<Fahrzeug>& fahrzeuge) {
    std::vector<std::int64_t> j;
    for (std::size_t i = 0; i < fahrzeuge.size(); ++i) {
        const auto grenze = fahrzeuge[i].anzahlVerfuegbar.value_or(std::numeric_limits<std::int64_t>::max());
        if (fahrzeuge[i].kosten() < kosten && benutzt[i] < grenze)
            j.push_back(static_cast<std::int64_t>(i));
    }
    std::stable_sort(j.begin(), j.end(), [&](std::int64_t a, std::int64_t b) {
        return fahrzeuge[static_cast<std::size_t>(a)].kosten() <
               fahrzeuge[static_cast<std::size_t>(b)].kosten();
    });
    return j;
}

// The load that takes the place of `alt`: every piece in the one load the decoding may open, and axle loads
// in order or no worse than those of `alt`. Judged on the plan itself, not on its cost, whose trip term grows
// with the cost spread of the fleet and would otherwise refuse a vehicle a hundred times cheaper than
// another.
std::optional<Ladung> ersatz(Ergebnis&& plan, const Ladung& alt, const Planungsauftrag& auftrag) {
    if (plan.ladungen.size() != 1 || !plan.nichtLadbar.empty())
        return std::nullopt;
    Ladung& neu = plan.ladungen.front();
    if (!achsenInOrdnung(neu, auftrag) && abweichung(neu, auftrag) > abweichung(alt, auftrag))
        return std::nullopt;
    return std::move(neu);
}

} // namespace

Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    Halt nie;
    return verkleinern(ergebnis, auftrag, nie);
}

Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt) {
    Ergebnis neu = ergebnis;
    auto& ladungen = neu.ladungen;
    const auto& fahrzeuge = auftrag.fahrzeuge;
    std::vector<std::int64_t> benutzt(fahrzeuge.size(), 0);
    for (const auto& l : ladungen)
        ++benutzt[static_cast<std::size_t>(l.fahrzeug)];

    // One cost function for the whole pass; only its vehicle sequence changes from candidate to candidate.
    Bewerter b =
        Bewerter::fuer(std::make_shared<const Aufbau::Vorbereitung>(auftrag.typen, fahrzeuge, auftrag.regeln),
                       {}, 1, Zusatzterme::standard(auftrag.typen, fahrzeuge));
    const std::vector<Bedarf> bedarf = bedarfe(auftrag);

    for (std::size_t i = ladungen.size(); i-- > 0;) {
        Ladung& ladung = ladungen[i];
        if (ladung.platzierungen.empty())
            continue; // nothing to carry, nothing to save
        const auto v = static_cast<std::size_t>(ladung.fahrzeug);
        std::vector<Stueck> stuecke;
        stuecke.reserve(ladung.platzierungen.size());
        for (const auto& p : ladung.platzierungen)
            stuecke.push_back(p.stueck);

        for (const std::int64_t j : kandidaten(fahrzeuge[v].kosten(), benutzt, fahrzeuge)) {
            // A vehicle the load can never fit is refused without decoding and annealing.
            if (passtNie(stuecke, fahrzeuge[static_cast<std::size_t>(j)], auftrag, bedarf))
                continue;
            b.folge = {j};
            // A decoding or run cut short by the stop is no plan: the pass ends with the loads moved so far.
            auto startplan = start(b, stuecke, halt, halt);
            if (halt.gestoppt())
                return neu;
            auto gefunden = ersatz(std::move(startplan->ergebnis), ladung, auftrag);
            if (!gefunden) {
                // Annealing looks for an order and orientations that fit; the seed depends on the load only,
                // so the pass repeats for the same request.
                auto lauf =
                    Annealing::lauf(startplan->loesung, b, auftrag.seed + static_cast<std::uint64_t>(i),
                                    annealingZuege, &halt);
                if (halt.gestoppt())
                    return neu;
                gefunden = ersatz(std::move(lauf.ergebnis), ladung, auftrag);
            }
            if (!gefunden)
                continue;
            --benutzt[v];
            ++benutzt[static_cast<std::size_t>(j)];
            ladung = std::move(*gefunden);
            break;
        }
    }
    return neu;
}

} // namespace TovaroKern::Planer
