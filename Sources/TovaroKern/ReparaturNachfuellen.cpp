// Emptying the last vehicle: its pieces move, last placement first, into the first earlier load that takes
// them.

#include "TovaroKern/Reparatur.hpp"
#include "TovaroKern/ReparaturHilfe.hpp"

#include <utility>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

// Tries to move every piece of the last load into the earlier loads. True when the last load ended empty;
// else every load is as it was before (the cycle only pays off when it saves the vehicle).
bool leereLetzte(std::vector<Ladung>& ladungen, const Planungsauftrag& auftrag) {
    const std::size_t letzte = ladungen.size() - 1;
    // The originals of the loads this cycle changed, to undo it; far cheaper than noting every load.
    std::vector<std::pair<std::size_t, Ladung>> vorher;
    const auto aendere = [&](std::size_t i, Ladung neu) {
        bool notiert = false;
        for (const auto& [j, _] : vorher)
            notiert = notiert || j == i;
        if (!notiert)
            vorher.emplace_back(i, std::move(ladungen[i]));
        ladungen[i] = std::move(neu);
    };

    std::vector<Stueck> stuecke;
    stuecke.reserve(ladungen[letzte].platzierungen.size());
    for (const auto& p : ladungen[letzte].platzierungen)
        stuecke.push_back(p.stueck);

    bool allePlatziert = true;
    for (auto s = stuecke.rbegin(); s != stuecke.rend(); ++s) {
        const std::vector<Stueck> dazu{*s};
        bool platziert = false;
        for (std::size_t k = 0; k < letzte && !platziert; ++k) {
            auto mit = nachbau(ladungen[k], auftrag, std::nullopt, dazu);
            if (!mit || !achsenInOrdnung(*mit, auftrag))
                continue;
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
    while (ladungen.size() >= 2) {
        if (!ladungen.back().platzierungen.empty() && !leereLetzte(ladungen, auftrag))
            break;
        ladungen.pop_back();
    }
    return neu;
}

} // namespace TovaroKern::Planer
