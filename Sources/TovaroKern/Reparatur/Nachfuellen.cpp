// Emptying the last vehicle: its pieces move, last placement first, into the first earlier load that takes
// them.

#include "TovaroKern/Reparatur/Nachfuellen.hpp"

#include "TovaroKern/Reparatur/Gemeinsam.hpp"
#include "TovaroKern/Reparatur/Nachbauten.hpp"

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
// that can never hold its pieces and the new one is not rebuilt at all. Each earlier load is offered its
// pieces in a load space kept for it (Nachbauten::mit), and the last load, once a load space made it, gives
// up its last piece without another rebuild (Nachbauten::ohne).
struct Stand {
    std::vector<Ladung>& ladungen;
    std::vector<bool> gebaut; // per load: a load space made it
    std::vector<Bedarf> bedarf;
    Nachbauten nachbauten;
};

bool leereLetzte(Stand& stand, const Planungsauftrag& auftrag, Halt& halt) {
    auto& ladungen = stand.ladungen;
    const std::size_t letzte = ladungen.size() - 1;
    std::vector<std::vector<bool>> nimmtNicht(letzte, std::vector<bool>(auftrag.typen.size(), false));
    // The originals of the loads this cycle changed, to undo it; far cheaper than noting every load.
    struct Original {
        std::size_t i;
        Ladung ladung;
        bool gebaut;
    };
    std::vector<Original> vorher;
    const auto aendere = [&](std::size_t i, Ladung neu) {
        bool notiert = false;
        for (const auto& o : vorher)
            notiert = notiert || o.i == i;
        if (!notiert)
            vorher.push_back({i, std::move(ladungen[i]), stand.gebaut[i]});
        ladungen[i] = std::move(neu);
        stand.gebaut[i] = true;
        if (i < letzte)
            nimmtNicht[i].assign(auftrag.typen.size(), false);
    };

    std::vector<Stueck> stuecke;
    stuecke.reserve(ladungen[letzte].platzierungen.size());
    for (const auto& p : ladungen[letzte].platzierungen)
        stuecke.push_back(p.stueck);

    // Once one piece stays the cycle will be undone whatever the others do, so they are not tried.
    bool allePlatziert = true;
    for (auto s = stuecke.rbegin(); s != stuecke.rend() && allePlatziert; ++s) {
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
            if (!passtNie(alle, fahrzeugVon(ladungen[k], auftrag), auftrag, stand.bedarf))
                mit = stand.nachbauten.mit(k, ladungen[k], *s, &halt);
            if (halt.gestoppt())
                break; // the cycle is undone below
            if (!mit || !achsenInOrdnung(*mit, auftrag)) {
                nimmtNicht[k][typ] = true;
                continue;
            }
            Ladung rest{ladungen[letzte].fahrzeug, {}, ladungen[letzte].setzregel};
            if (ladungen[letzte].platzierungen.size() > 1) {
                auto ohne = stand.nachbauten.ohne(ladungen[letzte], *s, stand.gebaut[letzte], &halt);
                if (halt.gestoppt())
                    break;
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
    for (auto& o : vorher)
        ladungen[o.i] = std::move(o.ladung), stand.gebaut[o.i] = o.gebaut;
    return false;
}

} // namespace

Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    Halt nie;
    return nachfuellen(ergebnis, auftrag, nie);
}

Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt) {
    Ergebnis neu = ergebnis;
    auto& ladungen = neu.ladungen;
    Stand stand{ladungen, std::vector<bool>(ladungen.size(), false), bedarfe(auftrag), Nachbauten(auftrag)};
    while (ladungen.size() >= 2) {
        if (!ladungen.back().platzierungen.empty() && !leereLetzte(stand, auftrag, halt))
            break;
        ladungen.pop_back();
        stand.gebaut.pop_back();
        // The new last load is no longer offered pieces.
        stand.nachbauten.vergiss(ladungen.size() - 1);
    }
    return neu;
}

} // namespace TovaroKern::Planer
