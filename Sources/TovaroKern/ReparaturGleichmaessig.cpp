// Even spreading: single pieces move from the load that uses the largest share of its payload to the one that
// uses the smallest, as long as that narrows the spread of the shares.

#include "TovaroKern/Reparatur.hpp"
#include "TovaroKern/ReparaturHilfe.hpp"

#include <algorithm>
#include <utility>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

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

} // namespace TovaroKern::Planer
