#include "TovaroKern/Suchlauf/Suchlauf.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Aufbau/Gruende.hpp"
#include "TovaroKern/Aufbau/Schranke.hpp"
#include "TovaroKern/Regeln/Kennzahlen.hpp"
#include "TovaroKern/Reparatur/Reparatur.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Start.hpp"
#include "TovaroKern/Suchlauf/Parallel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace TovaroKern::Planer {

std::uint64_t budgetNanos(double sekunden) {
    if (!(sekunden >= 0))
        return 0;
    const double ns = sekunden * 1e9;
    constexpr double grenze = 18446744073709551616.0; // 2^64: the first count that no longer fits
    if (!(ns < grenze))
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(ns);
}

namespace {

// A clock reading plus a span, held at the largest reading instead of wrapping around: a budget of centuries
// must not turn into a deadline in the past.
std::uint64_t plus(std::uint64_t zeit, std::uint64_t spanne) {
    return spanne > std::numeric_limits<std::uint64_t>::max() - zeit
               ? std::numeric_limits<std::uint64_t>::max()
               : zeit + spanne;
}

} // namespace

std::uint64_t fristNach(double sekunden) {
    return plus(Halt::uhr(), budgetNanos(sekunden));
}

namespace {

double sekunden(std::uint64_t von, std::uint64_t bis) {
    return static_cast<double>(bis - std::min(von, bis)) / 1e9;
}

double mittel(const std::vector<double>& werte) {
    if (werte.empty())
        return std::nan("");
    double summe = 0;
    for (const double w : werte)
        summe += w;
    return summe / static_cast<double>(werte.size());
}

// What the runs of all sequences leave behind: the best result and the figures the report averages.
struct Sammlung {
    std::optional<Laufergebnis> beste;
    std::int64_t iterationen = 0;
    std::vector<double> anfang, ende;
    double t0 = 0, t1 = 0; // sums over the runs
    std::int64_t laeufe = 0;

    // Ties keep the earlier sequence and the lower run index.
    void nimm(Laufergebnis& lauf) {
        iterationen += lauf.iterationen;
        if (!std::isnan(lauf.angenommeneVerschlechterungen.anfang))
            anfang.push_back(lauf.angenommeneVerschlechterungen.anfang);
        if (!std::isnan(lauf.angenommeneVerschlechterungen.ende))
            ende.push_back(lauf.angenommeneVerschlechterungen.ende);
        t0 += lauf.t0;
        t1 += lauf.t1;
        ++laeufe;
        if (!beste || lauf.kosten < beste->kosten)
            beste = std::move(lauf);
    }
};

bool ausgeloest(const Abbruch* abbruch) {
    return abbruch && abbruch->ausgeloest();
}

// Pieces left behind because the fleet ran out or the rules forbade a place; those too large, too heavy or
// not through the door would stay behind with any number of vehicles.
bool vermeidbarUngeladen(const NichtLadbar& n) {
    return n.grund == Grund::keinFahrzeugMehr || n.grund == Grund::regeln;
}

// The repair passes on the best plan: emptying the last vehicle, the axle-load repair, the cheaper vehicles
// (with more than one vehicle type) and the even spreading (when the rules ask for it), one after the other
// under one stop condition. The time budget is the search's: the passes always run to their end, however
// little of it is left, so that a plan made in a hurry is still spread and repaired as the rules ask. Only
// the token stops them: a stop ends the pass under way with the plan its last finished step left, and no
// later pass begins, since a user who stops wants the answer now.
Ergebnis repariere(Ergebnis plan, const Planungsauftrag& auftrag, Halt& halt) {
    if (!halt.erreicht())
        plan = nachfuellen(plan, auftrag, halt);
    if (!halt.erreicht())
        plan = achslastTeilen(plan, auftrag, halt);
    if (auftrag.fahrzeuge.size() >= 2 && !halt.erreicht())
        plan = verkleinern(plan, auftrag, halt);
    if (auftrag.regeln.verteilung == Verteilung::gleichmaessig && !halt.erreicht())
        plan = gleichmaessig(plan, auftrag, halt);
    return plan;
}

} // namespace

Planungsbericht planeOhnePaletten(const Planungsauftrag& auftrag, const Abbruch* abbruch,
                                  Zusatzerzeuger zusatz, const Fortschritt& fortschritt, std::size_t faeden,
                                  std::optional<std::uint64_t> aussenFrist) {
    const std::uint64_t t0 = Halt::uhr();
    Planungsbericht bericht;
    bericht.schranke = Schranke::berechne(auftrag.typen, auftrag.fahrzeuge, auftrag.regeln);
    const std::vector<Stueck> stuecke =
        standardReihenfolge(alleStuecke(auftrag.typen), auftrag.typen, auftrag.regeln.abladestellenBeachten);
    for (const auto& typ : auftrag.typen) // a type's pieces share its verdict
        if (typ.anzahl > 0 && !Aufbau::grundsaetzlichLadbar(typ, auftrag.fahrzeuge, auftrag.regeln))
            bericht.grundsaetzlichNichtLadbar += typ.anzahl;

    if (auftrag.fahrzeuge.empty()) {
        for (const auto& s : stuecke)
            bericht.ergebnis.nichtLadbar.push_back({s, Grund::keinFahrzeugMehr});
        return bericht;
    }

    if (!zusatz)
        zusatz = Zusatzterme::standard(auftrag.typen, auftrag.fahrzeuge);
    const auto v = static_cast<std::int64_t>(auftrag.fahrzeuge.size());
    const std::int64_t l = std::max<std::int64_t>(auftrag.laeufe, 1);
    Annealing::Berichtsstand berichtsstand;
    // What is left of an enclosing budget bounds this one.
    const std::uint64_t budgetNs =
        std::min(budgetNanos(auftrag.zeitbudget), aussenFrist ? *aussenFrist - std::min(t0, *aussenFrist)
                                                              : std::numeric_limits<std::uint64_t>::max());
    const std::uint64_t frist = plus(t0, budgetNs);
    const double budget = static_cast<double>(budgetNs) / 1e9;
    const std::uint64_t slotLaenge = budgetNanos(budget * 0.9 / static_cast<double>(v));
    // The slots never reach past 90 % of the budget, however long the start plans took: the rest is meant for
    // the repair passes, which are not bound by it.
    const std::uint64_t slotsBis = plus(t0, budgetNanos(budget * 0.9));
    const std::int64_t wert = bericht.schranke.wert();
    // Prepared once: every run of every sequence decodes through it.
    const auto vorbereitung =
        std::make_shared<const Aufbau::Vorbereitung>(auftrag.typen, auftrag.fahrzeuge, auftrag.regeln);
    // What is built against the time budget: in time mode the start plans but the very first one and the runs
    // stop at the deadline. Counting moves, only the token (and an enclosing step's deadline) stops them, so
    // without either the plan does not depend on timing. The repair passes stop for the token alone.
    const std::optional<std::uint64_t> zeitgrenze =
        auftrag.iterationen ? aussenFrist : std::optional<std::uint64_t>(frist);

    Sammlung sammlung;
    for (std::int64_t k = 0; k < v; ++k) {
        // Once stopped or out of time, the sequences not yet begun are left out: each would still decode
        // three start plans, seconds on a large request. The first sequence always begins.
        if (k > 0 && (ausgeloest(abbruch) || (zeitgrenze && Halt::uhr() >= *zeitgrenze)))
            break;
        const Bewerter bewerter =
            Bewerter::fuer(vorbereitung, folge(k, auftrag.fahrzeuge), auftrag.maxFahrzeuge, zusatz);
        // The very first start plan is always finished unless the token stops it: without it there is no
        // plan to report. Every later one stops at the deadline too, and a plan cut short counts as not made.
        Halt ersteHalt(abbruch, k == 0 ? std::nullopt : zeitgrenze);
        Halt weitereHalt(abbruch, zeitgrenze);
        const std::optional<Planer::Startplan> start =
            Planer::start(bewerter, stuecke, ersteHalt, weitereHalt);
        if (!start)
            break;
        const std::uint64_t slotAnfang = Halt::uhr();
        Annealing::Ergebnisfaecher faecher;
        faecher.faecher.resize(static_cast<std::size_t>(l));
        const Annealing::Laufrahmen rahmen{
            .sequenz = k,
            .start = *start,
            .bewerter = bewerter,
            .auftrag = auftrag,
            .slotAnfang = slotAnfang,
            .slotEnde = std::max(slotAnfang, std::min(plus(slotAnfang, slotLaenge), slotsBis)),
            .fruehStopp =
                v == 1 ? std::optional<std::int64_t>(wert) : std::nullopt, // one type: stop at the bound
            .abbruch = abbruch,
            .fortschritt = &fortschritt,
            .bericht = berichtsstand,
            .suchStart = t0,
            .frist = frist,
            .zaehlFrist = auftrag.iterationen ? aussenFrist : std::nullopt,
            .schranke = wert,
            .faecher = faecher,
        };
        parallel(l, faeden, [&rahmen](std::int64_t r) { Annealing::lauf(rahmen, r); });
        // Every run has returned: the slots are read without their mutex.
        for (auto& fach : faecher.faecher)
            if (fach)
                sammlung.nimm(*fach);
    }

    if (!sammlung.beste) {
        // Stopped before the first start plan was finished: no plan at all, and nothing that looks like one.
        bericht.ohnePlan = true;
        bericht.abgebrochen = true;
        bericht.dauer = sekunden(t0, Halt::uhr());
        return bericht;
    }

    bericht.iterationen = sammlung.iterationen;
    bericht.annahme = {mittel(sammlung.anfang), mittel(sammlung.ende)};
    // The mean over the runs made (all V × L of them unless a stop left sequences out).
    const auto laeufe = static_cast<double>(sammlung.laeufe);
    bericht.temperatur = {sammlung.t0 / laeufe, sammlung.t1 / laeufe};
    // Neither this search's deadline nor an enclosing one bounds the passes (see repariere).
    Halt reparaturHalt(abbruch);
    bericht.ergebnis = repariere(std::move(sammlung.beste->ergebnis), auftrag, reparaturHalt);

    for (const auto& ladung : bericht.ergebnis.ladungen) {
        const Fahrzeug& f = auftrag.fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
        bericht.kennzahlen.push_back(Kennzahlen::berechne(ladung, auftrag.typen, f));
        bericht.fahrzeugkosten += f.kosten();
    }
    const auto& e = bericht.ergebnis;
    bericht.bewiesenOptimal = std::none_of(e.nichtLadbar.begin(), e.nichtLadbar.end(), vermeidbarUngeladen) &&
                              static_cast<std::int64_t>(e.ladungen.size()) == wert && zusatz(e).a == 0;
    bericht.dauer = sekunden(t0, Halt::uhr());
    bericht.abgebrochen = ausgeloest(abbruch);
    return bericht;
}

} // namespace TovaroKern::Planer
