// Emptying the last vehicle: its pieces move, last placement first, into the first earlier load that takes
// them.

#include "TovaroKern/Reparatur.hpp"
#include "TovaroKern/ReparaturHilfe.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

// Tries to move every piece of the last load into the earlier loads. True when the last load ended empty;
// else every load is as it was before (the cycle only pays off when it saves the vehicle).
// An earlier load that did not take a piece does not take another of its type either while it is unchanged
// (the load space places by type), so that is remembered per load and type until the load changes; a load
// that can never hold its pieces and the new one is not rebuilt at all.
bool leereLetzte(std::vector<Ladung>& ladungen, const Planungsauftrag& auftrag,
                 const std::vector<Bedarf>& bedarf) {
    const std::size_t letzte = ladungen.size() - 1;
    std::vector<std::vector<bool>> nimmtNicht(letzte, std::vector<bool>(auftrag.typen.size(), false));
    // The originals of the loads this cycle changed, to undo it; far cheaper than noting every load.
    std::vector<std::pair<std::size_t, Ladung>> vorher;
    const auto aendere = [&](std::size_t i, Ladung neu) {
        bool notiert = false;
        for (const auto& [j, _] : vorher)
            notiert = notiert || j == i;
        if (!notiert)
            vorher.emplace_back(i, std::move(ladungen[i]));
        ladungen[i] = std::move(neu);
        if (i < letzte)
            nimmtNicht[i].assign(auftrag.typen.size(), false);
    };

    std::vector<Stueck> stuecke;
    stuecke.reserve(ladungen[letzte].platzierungen.size());
    for (const auto& p : ladungen[letzte].platzierungen)
        stuecke.push_back(p.stueck);

    bool allePlatziert = true;
    for (auto s = stuecke.rbegin(); s != stuecke.rend(); ++s) {
        const std::vector<Stueck> dazu{*s};
        bool platziert = false;
        const auto typ = static_cast<std::size_t>(s->typ);
        for (std::size_t k = 0; k < letzte && !platziert; ++k) {
            if (nimmtNicht[k][typ])
                continue;
            std::vector<Stueck> alle;
            alle.reserve(ladungen[k].platzierungen.size() + 1);
            for (const auto& p : ladungen[k].platzierungen)
                alle.push_back(p.stueck);
            alle.push_back(*s);
            std::optional<Ladung> mit;
            if (!passtNie(alle, fahrzeugVon(ladungen[k], auftrag), auftrag, bedarf))
                mit = nachbau(ladungen[k], auftrag, std::nullopt, dazu);
            if (!mit || !achsenInOrdnung(*mit, auftrag)) {
                nimmtNicht[k][typ] = true;
                continue;
            }
            Ladung rest{ladungen[letzte].fahrzeug, {}, ladungen[letzte].setzregel};
            if (ladungen[letzte].platzierungen.size() > 1) {
                auto ohne = nachbau(ladungen[letzte], auftrag, *s);
                if (!ohne)
                    continue;
                rest = std::move(*ohne);
            }
            aendere(k, std::move(*mit));
            aendere(letzte, std::move(rest));
            platziert = true;
        }
        allePlatziert = allePlatziert && platziert;
    }
    if (allePlatziert)
        return true;
    for (auto& [i, alt] : vorher)
        ladungen[i] = std::move(alt);
    return false;
}

} // namespace

Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    Ergebnis neu = ergebnis;
    auto& ladungen = neu.ladungen;
    const std::vector<Bedarf> bedarf = bedarfe(auftrag);
    while (ladungen.size() >= 2) {
        if (!ladungen.back().platzierungen.empty() && !leereLetzte(ladungen, auftrag, bedarf))
            break;
        ladungen.pop_back();
    }
    return neu;
}

} // namespace TovaroKern::Planer
