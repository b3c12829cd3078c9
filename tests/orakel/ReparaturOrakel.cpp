// The repair passes before they were made faster (see ReparaturOrakel.hpp).

#include "ReparaturOrakel.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Regeln/Achslast.hpp"
#include "TovaroKern/Regeln/Verschiebung.hpp"
#include "TovaroKern/Reparatur/Reparatur.hpp"
#include "TovaroKern/Suche/Annealing.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Start.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace TovaroKern::Planer::Orakel::Hilfe {

// The vehicle of a load.
inline const Fahrzeug& fahrzeugVon(const Ladung& ladung, const Planungsauftrag& auftrag) {
    return auftrag.fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
}

std::optional<Ladung> nachbau(const Ladung& ladung, const Planungsauftrag& auftrag,
                              const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu = {}) {
    return Aufbau::nachbauen(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag), auftrag.regeln, ohne, dazu);
}

double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return a ? a->abweichung : 0.0;
}

bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return !a || a->inOrdnung();
}

} // namespace TovaroKern::Planer::Orakel::Hilfe

namespace TovaroKern::Planer::Orakel {

namespace {

using namespace Hilfe;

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

} // namespace TovaroKern::Planer::Orakel

namespace TovaroKern::Planer::Orakel {

namespace {

using namespace Hilfe;

// A deviation up to this counts as none: the axle loads compare exactly, the limits with 1e-6 kg.
constexpr double keineAbweichung = 1e-9;
constexpr std::size_t kandidatenJeEntnahme = 40;
constexpr int hoechstensRunden = 50;

// The clean shift towards the door that puts the axles in order, when the load needs one and one exists.
std::optional<std::int64_t> schiebung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto d =
        Achslast::verschiebung(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag), auftrag.regeln);
    if (d && *d > 0)
        return d;
    return std::nullopt;
}

void schiebeWennNoetig(Ladung& ladung, const Planungsauftrag& auftrag) {
    if (abweichung(ladung, auftrag) <= keineAbweichung)
        return;
    if (const auto d = schiebung(ladung, auftrag))
        ladung = Achslast::verschoben(ladung, *d);
}

// Takes pieces out of the load, one per step, as long as that lowers its axle deviation; the removed pieces
// are appended to `entnommen`. A candidate whose rebuilt load can be shifted into order scores 0 and wins at
// once.
void entlaste(Ladung& ladung, const Planungsauftrag& auftrag, std::vector<Stueck>& entnommen) {
    if (!fahrzeugVon(ladung, auftrag).achsen)
        return;
    for (double abw = abweichung(ladung, auftrag); abw > keineAbweichung && ladung.platzierungen.size() >= 2;
         abw = abweichung(ladung, auftrag)) {
        const double basis = abw - 1e-12;
        struct Bester {
            Stueck stueck;
            Ladung ladung;
            double wert;
        };
        std::optional<Bester> bester;
        const std::size_t n = ladung.platzierungen.size();
        for (std::size_t i = n; i-- > n - std::min(kandidatenJeEntnahme, n);) {
            const Stueck s = ladung.platzierungen[i].stueck;
            auto ohne = nachbau(ladung, auftrag, s);
            if (!ohne)
                continue;
            const double a = abweichung(*ohne, auftrag);
            const double wert = a > keineAbweichung && schiebung(*ohne, auftrag) ? 0.0 : a;
            if (!bester || wert < bester->wert)
                bester = Bester{s, std::move(*ohne), wert};
            if (wert == 0)
                break;
        }
        if (!bester || !(bester->wert < basis || bester->wert == 0))
            return;
        entnommen.push_back(bester->stueck);
        ladung = std::move(bester->ladung);
        if (bester->wert == 0)
            schiebeWennNoetig(ladung, auftrag);
    }
}

} // namespace

Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    const bool mitAchsen = std::any_of(auftrag.fahrzeuge.begin(), auftrag.fahrzeuge.end(),
                                       [](const Fahrzeug& f) { return f.achsen.has_value(); });
    if (!mitAchsen)
        return ergebnis;

    Ergebnis neu{{}, ergebnis.nichtLadbar, ergebnis.ladeTypen, ergebnis.paletten};
    auto& behalten = neu.ladungen;
    std::vector<Ladung> offen = ergebnis.ladungen;
    for (int runde = 0; runde < hoechstensRunden; ++runde) {
        std::vector<Stueck> entnommen;
        for (auto& ladung : offen) {
            schiebeWennNoetig(ladung, auftrag);
            entlaste(ladung, auftrag, entnommen);
            behalten.push_back(std::move(ladung));
        }
        offen.clear();
        if (entnommen.empty())
            return neu;

        // The removed pieces go, in the order of their removal, into further vehicles, vehicle 0 first,
        // counted against the availabilities and the cap on loads together with the loads kept so far.
        Aufbau::Verbraucht verbraucht;
        for (const auto& l : behalten)
            ++verbraucht[l.fahrzeug];
        const auto frei =
            std::max<std::int64_t>(auftrag.maxFahrzeuge - static_cast<std::int64_t>(behalten.size()), 0);
        Ergebnis weitere =
            Aufbau::planeFuhrpark(auftrag.typen, auftrag.fahrzeuge, folge(0, auftrag.fahrzeuge),
                                  auftrag.regeln, entnommen, std::nullopt, 0, frei, verbraucht, std::nullopt);
        if (!weitere.nichtLadbar.empty()) {
            std::move(weitere.ladungen.begin(), weitere.ladungen.end(), std::back_inserter(behalten));
            std::move(weitere.nichtLadbar.begin(), weitere.nichtLadbar.end(),
                      std::back_inserter(neu.nichtLadbar));
            return neu;
        }
        offen = std::move(weitere.ladungen);
        if (offen.empty())
            return neu;
    }
    std::move(offen.begin(), offen.end(), std::back_inserter(behalten));
    return neu;
}

} // namespace TovaroKern::Planer::Orakel

namespace TovaroKern::Planer::Orakel {

namespace {

using namespace Hilfe;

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
    Ergebnis neu = ergebnis;
    auto& ladungen = neu.ladungen;
    const auto& fahrzeuge = auftrag.fahrzeuge;
    std::vector<std::int64_t> benutzt(fahrzeuge.size(), 0);
    for (const auto& l : ladungen)
        ++benutzt[static_cast<std::size_t>(l.fahrzeug)];

    // One cost function for the whole pass; only its vehicle sequence changes from candidate to candidate.
    Bewerter b{auftrag.typen,
               fahrzeuge,
               auftrag.regeln,
               {},
               1,
               {},
               Bewerter::einheitFuer(fahrzeuge),
               Zusatzterme::standard(auftrag.typen, fahrzeuge)};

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
            b.folge = {j};
            Loesung loesung = start(b, stuecke).first;
            auto gefunden = ersatz(b.dekodiere(loesung), ladung, auftrag);
            if (!gefunden) {
                // Annealing looks for an order and orientations that fit; the seed depends on the load only,
                // so the pass repeats for the same request.
                auto lauf =
                    Annealing::lauf(loesung, b, auftrag.seed + static_cast<std::uint64_t>(i), annealingZuege);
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

} // namespace TovaroKern::Planer::Orakel

namespace TovaroKern::Planer::Orakel {

namespace {

using namespace Hilfe;

constexpr double keinUnterschied = 1e-9;
constexpr int hoechstensZuege = 500;

// Weight of the load's pieces per payload of its vehicle (a payload below 1e-9 counts as 1e-9).
double anteil(const Ladung& ladung, const Planungsauftrag& auftrag) {
    double gewicht = 0;
    for (const auto& p : ladung.platzierungen)
        gewicht += auftrag.typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
    return gewicht / std::max(fahrzeugVon(ladung, auftrag).nutzlast, 1e-9);
}

// Greatest minus smallest share, with the shares of loads g and f replaced.
double spanne(const std::vector<double>& anteile, std::size_t g, double ag, std::size_t f, double af) {
    double groesster = std::max(ag, af), kleinster = std::min(ag, af);
    for (std::size_t i = 0; i < anteile.size(); ++i) {
        if (i == g || i == f)
            continue;
        groesster = std::max(groesster, anteile[i]);
        kleinster = std::min(kleinster, anteile[i]);
    }
    return groesster - kleinster;
}

// Moves one piece of load g (from the last placement back) to load f so that the spread narrows; false when
// no piece can move. A load never gives away its last piece: an empty load would stay in the plan, be counted
// as a trip and listed, though it carries nothing.
bool zug(std::vector<Ladung>& ladungen, std::vector<double>& anteile, std::size_t g, std::size_t f,
         const Planungsauftrag& auftrag) {
    const double bisher = anteile[g] - anteile[f];
    const auto& quelle = ladungen[g].platzierungen;
    if (quelle.size() < 2)
        return false;
    for (std::size_t i = quelle.size(); i-- > 0;) {
        const Stueck s = quelle[i].stueck;
        auto ohne = nachbau(ladungen[g], auftrag, s);
        if (!ohne)
            continue;
        auto mit = nachbau(ladungen[f], auftrag, std::nullopt, {s});
        if (!mit || !achsenInOrdnung(*ohne, auftrag) || !achsenInOrdnung(*mit, auftrag))
            continue;
        const double ag = anteil(*ohne, auftrag), af = anteil(*mit, auftrag);
        if (!(spanne(anteile, g, ag, f, af) < bisher - keinUnterschied))
            continue;
        ladungen[g] = std::move(*ohne);
        ladungen[f] = std::move(*mit);
        anteile[g] = ag, anteile[f] = af;
        return true;
    }
    return false;
}

} // namespace

Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    if (ergebnis.ladungen.size() < 2)
        return ergebnis;
    Ergebnis neu = ergebnis;
    auto& ladungen = neu.ladungen;
    std::vector<double> anteile;
    anteile.reserve(ladungen.size());
    for (const auto& l : ladungen)
        anteile.push_back(anteil(l, auftrag));

    for (int zuege = 0; zuege < hoechstensZuege; ++zuege) {
        // The first load of the greatest and the first of the smallest share.
        const auto g =
            static_cast<std::size_t>(std::max_element(anteile.begin(), anteile.end()) - anteile.begin());
        const auto f =
            static_cast<std::size_t>(std::min_element(anteile.begin(), anteile.end()) - anteile.begin());
        if (anteile[g] - anteile[f] <= keinUnterschied || !zug(ladungen, anteile, g, f, auftrag))
            break;
    }
    return neu;
}

} // namespace TovaroKern::Planer::Orakel
