// Axle-load repair: a load whose axle groups are out of bounds is shifted towards the door, and where that
// does not suffice single pieces are taken out of it and planned into further vehicles, whose loads are
// examined the same way in the next round.

#include "TovaroKern/Reparatur/AchslastTeilen.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Regeln/Verschiebung.hpp"
#include "TovaroKern/Reparatur/Gemeinsam.hpp"
#include "TovaroKern/Reparatur/Nachbauten.hpp"
#include "TovaroKern/Suche/Start.hpp"

#include <algorithm>
#include <utility>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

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

// Whether it shifted the load.
bool schiebeWennNoetig(Ladung& ladung, const Planungsauftrag& auftrag) {
    if (abweichung(ladung, auftrag) <= keineAbweichung)
        return false;
    const auto d = schiebung(ladung, auftrag);
    if (d)
        ladung = Achslast::verschoben(ladung, *d);
    return d.has_value();
}

// Whether no piece stands twice in the load.
bool jedesStueckEinmal(const Ladung& ladung) {
    std::vector<Stueck> s;
    s.reserve(ladung.platzierungen.size());
    for (const auto& p : ladung.platzierungen)
        s.push_back(p.stueck);
    std::sort(s.begin(), s.end());
    return std::adjacent_find(s.begin(), s.end()) == s.end();
}

// Whether a rebuild sets placements i and j alike: the same type in a box of the same extents.
bool gleichGesetzt(const Ladung& ladung, std::size_t i, std::size_t j) {
    const Platzierung &p = ladung.platzierungen[i], &q = ladung.platzierungen[j];
    return p.stueck.typ == q.stueck.typ && p.quader.dx == q.quader.dx && p.quader.dy == q.quader.dy &&
           p.quader.dz == q.quader.dz;
}

// Takes pieces out of the load, one per step, as long as that lowers its axle deviation; the removed pieces
// are appended to `entnommen`. A candidate whose rebuilt load can be shifted into order scores 0 and wins at
// once. The rebuilds of the candidates share the placements before them (Nachbauten::ohneStelle); once a load
// space made the load (a rebuild, not shifted since), its last piece comes out without a rebuild. A candidate
// set alike with the one after it is not built at all: the rebuilds without either set the same boxes in the
// same order (the load space places by type), only with the two pieces' names swapped, so both score alike,
// and the later one, tried first, keeps any tie.
void entlaste(Ladung& ladung, const Planungsauftrag& auftrag, std::vector<Stueck>& entnommen,
              Nachbauten& nachbauten, Halt& halt) {
    if (!fahrzeugVon(ladung, auftrag).achsen)
        return;
    bool gebaut = false;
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
        const std::size_t ab = n - std::min(kandidatenJeEntnahme, n);
        const bool einmal = jedesStueckEinmal(ladung);
        for (std::size_t i = n; i-- > ab;) {
            if (einmal && i + 1 < n && gleichGesetzt(ladung, i, i + 1))
                continue;
            const Stueck s = ladung.platzierungen[i].stueck;
            auto ohne = nachbauten.ohneStelle(ladung, i, gebaut, ab, &halt);
            if (halt.gestoppt())
                return; // the pass drops the whole round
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
        gebaut = true;
        if (bester->wert == 0)
            gebaut = !schiebeWennNoetig(ladung, auftrag);
    }
}

} // namespace

Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    Halt nie;
    return achslastTeilen(ergebnis, auftrag, nie);
}

// A round cut short by the stop leaves pieces taken out and not yet planned elsewhere; the pass then returns
// its input, with none of its rounds.
Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt) {
    const bool mitAchsen = std::any_of(auftrag.fahrzeuge.begin(), auftrag.fahrzeuge.end(),
                                       [](const Fahrzeug& f) { return f.achsen.has_value(); });
    if (!mitAchsen)
        return ergebnis;

    Ergebnis neu{{}, ergebnis.nichtLadbar, ergebnis.ladeTypen, ergebnis.paletten};
    auto& behalten = neu.ladungen;
    std::vector<Ladung> offen = ergebnis.ladungen;
    Nachbauten nachbauten(auftrag);
    for (int runde = 0; runde < hoechstensRunden; ++runde) {
        std::vector<Stueck> entnommen;
        for (auto& ladung : offen) {
            schiebeWennNoetig(ladung, auftrag);
            entlaste(ladung, auftrag, entnommen, nachbauten, halt);
            if (halt.gestoppt())
                return ergebnis;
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
        Ergebnis weitere = Aufbau::planeFuhrpark(auftrag.typen, auftrag.fahrzeuge,
                                                 folge(0, auftrag.fahrzeuge), auftrag.regeln, entnommen,
                                                 std::nullopt, 0, frei, verbraucht, std::nullopt, &halt);
        if (halt.gestoppt())
            return ergebnis;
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

} // namespace TovaroKern::Planer
