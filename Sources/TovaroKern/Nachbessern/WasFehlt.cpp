#include "TovaroKern/Nachbessern/WasFehlt.hpp"

#include "TovaroKern/Planer/Planer.hpp"
#include "TovaroKern/Suche/Auftragsbau.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace TovaroKern::Nachbessern {

namespace {

// The support share that the analysis offers as relaxed.
constexpr double gelockerteAuflage = 0.7;

// One relaxed copy of the request and the relaxation it stands for.
struct Variante {
    Planungsauftrag auftrag;
    Lockerung lockerung;
};

std::vector<Variante> varianten(const Planungsauftrag& auftrag) {
    std::vector<Variante> v;
    auto mit = [&](std::optional<std::int64_t> typ, Lockerung::Art art,
                   const std::function<void(Planungsauftrag&)>& aendern) {
        Variante neu{auftrag, {typ, art, 0}};
        aendern(neu.auftrag);
        v.push_back(std::move(neu));
    };
    for (std::size_t i = 0; i < auftrag.typen.size(); ++i) {
        const Pakettyp& t = auftrag.typen[i];
        if (t.anzahl <= 0)
            continue;
        const auto typ = static_cast<std::int64_t>(i);
        if (!t.stapelbar)
            mit(typ, Lockerung::Art::stapelbar, [i](auto& a) { a.typen[i].stapelbar = true; });
        if (t.drehung != Drehung::alle)
            mit(typ, Lockerung::Art::drehen, [i](auto& a) { a.typen[i].drehung = Drehung::alle; });
    }
    if (auftrag.regeln.mindestAuflage > gelockerteAuflage)
        mit(std::nullopt, Lockerung::Art::auflage,
            [](auto& a) { a.regeln.mindestAuflage = gelockerteAuflage; });
    return v;
}

} // namespace

std::vector<Lockerung> wasFehlt(const Planungsauftrag& auftrag, std::int64_t basis, std::int64_t nichtLadbar,
                                std::int64_t iterationen, const Abbruch* abbruch) {
    // Every relaxed copy counts `iterationen` moves in at most four runs.
    const Planungsauftrag gezaehlt = Auftragsbau(auftrag)
                                         .iterationen(iterationen)
                                         .laeufe(std::min<std::int64_t>(auftrag.laeufe, 4))
                                         .auftrag();
    std::vector<Lockerung> gefunden;
    for (auto& [variante, lockerung] : varianten(gezaehlt)) {
        if (abbruch && abbruch->ausgeloest())
            break;
        const Planungsbericht bericht = Planer::plane(variante, abbruch);
        if (bericht.ohnePlan) // stopped before this variant had a plan: nothing to compare
            break;
        const Ergebnis& plan = bericht.ergebnis;
        // Compared with the current plan: fewer loads, and no piece left behind that it placed. A piece that
        // no vehicle takes at all stays unplaced in both and must not hide a vehicle saved.
        if (std::ssize(plan.ladungen) < basis && std::ssize(plan.nichtLadbar) <= nichtLadbar) {
            lockerung.fahrzeuge = std::ssize(plan.ladungen);
            gefunden.push_back(lockerung);
        }
    }
    std::stable_sort(gefunden.begin(), gefunden.end(),
                     [](const Lockerung& a, const Lockerung& b) { return a.fahrzeuge < b.fahrzeuge; });
    return gefunden;
}

} // namespace TovaroKern::Nachbessern
