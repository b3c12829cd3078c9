// Even spreading: single pieces move from the load that uses the largest share of its payload to the one that
// uses the smallest, as long as that narrows the spread of the shares.

#include "TovaroKern/Reparatur/Gleichmaessig.hpp"

#include "TovaroKern/Reparatur/Gemeinsam.hpp"
#include "TovaroKern/Reparatur/Nachbauten.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace TovaroKern::Planer {

namespace {

using namespace Reparatur;

constexpr double keinUnterschied = 1e-9;
constexpr int hoechstensZuege = 500;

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

// Weight of the load's pieces per payload of its vehicle (a payload below 1e-9 counts as 1e-9); with `ohne`
// and `dazu` that of the load rebuilt without the one and with the other, summed in the same order as the
// rebuilt load's pieces, so bit for bit its share.
double anteil(const Ladung& ladung, const Planungsauftrag& auftrag,
              const std::optional<Stueck>& ohne = std::nullopt,
              const std::optional<Stueck>& dazu = std::nullopt) {
    double gewicht = 0;
    for (const auto& p : ladung.platzierungen)
        if (!ohne || !(p.stueck == *ohne))
            gewicht += auftrag.typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
    if (dazu)
        gewicht += auftrag.typen[static_cast<std::size_t>(dazu->typ)].gewicht;
    return gewicht / std::max(fahrzeugVon(ladung, auftrag).nutzlast, 1e-9);
}

// The loads with their shares, what a load space made, and the rebuilds.
struct Stand {
    std::vector<Ladung>& ladungen;
    std::vector<double> anteile;
    std::vector<bool> gebaut; // per load: a load space made it
    Nachbauten nachbauten;
};

// Moves one piece of load g (from the last placement back) to load f so that the spread narrows; false when
// no piece can move. A load never gives away its last piece: an empty load would stay in the plan, be counted
// as a trip and listed, though it carries nothing.
// The shares after a move follow from the weights alone, so the spread is judged before anything is rebuilt.
// Load f with one piece added depends on that piece's type only (the load space places by type), so a type
// whose addition failed, or put f's axles out of order, is not tried again. That addition is tried first, in
// the load space kept for f (Nachbauten::mit), where a piece that finds no place costs one search; load g
// without the piece, a whole rebuild unless the piece is its last and a load space made it, only after it.
// Which piece moves does not depend on that order: both rebuilds and their axle checks must succeed.
// A stop during the rebuilds makes no move.
bool zug(Stand& stand, std::size_t g, std::size_t f, const Planungsauftrag& auftrag, Halt& halt) {
    auto& ladungen = stand.ladungen;
    auto& anteile = stand.anteile;
    const double bisher = anteile[g] - anteile[f];
    const auto& quelle = ladungen[g].platzierungen;
    if (quelle.size() < 2)
        return false;
    std::vector<bool> fNimmtNicht(auftrag.typen.size(), false);
    for (std::size_t i = quelle.size(); i-- > 0;) {
        const Stueck s = quelle[i].stueck;
        if (fNimmtNicht[static_cast<std::size_t>(s.typ)])
            continue;
        const double ag = anteil(ladungen[g], auftrag, s, std::nullopt);
        const double af = anteil(ladungen[f], auftrag, std::nullopt, s);
        if (!(spanne(anteile, g, ag, f, af) < bisher - keinUnterschied))
            continue;
        auto mit = stand.nachbauten.mit(f, ladungen[f], s, &halt);
        if (halt.gestoppt())
            return false;
        if (!mit || !achsenInOrdnung(*mit, auftrag)) {
            fNimmtNicht[static_cast<std::size_t>(s.typ)] = true;
            continue;
        }
        auto ohne = stand.nachbauten.ohne(ladungen[g], s, stand.gebaut[g], &halt);
        if (halt.gestoppt())
            return false;
        if (!ohne || !achsenInOrdnung(*ohne, auftrag))
            continue;
        stand.gebaut[g] = stand.gebaut[f] = true;
        ladungen[g] = std::move(*ohne);
        ladungen[f] = std::move(*mit);
        anteile[g] = ag, anteile[f] = af;
        return true;
    }
    return false;
}

} // namespace

Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag) {
    Halt nie;
    return gleichmaessig(ergebnis, auftrag, nie);
}

Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag, Halt& halt) {
    if (ergebnis.ladungen.size() < 2)
        return ergebnis;
    Ergebnis neu = ergebnis;
    Stand stand{neu.ladungen, {}, std::vector<bool>(neu.ladungen.size(), false), Nachbauten(auftrag)};
    auto& anteile = stand.anteile;
    anteile.reserve(neu.ladungen.size());
    for (const auto& l : neu.ladungen)
        anteile.push_back(anteil(l, auftrag));

    for (int zuege = 0; zuege < hoechstensZuege; ++zuege) {
        // The first load of the greatest and the first of the smallest share.
        const auto g =
            static_cast<std::size_t>(std::max_element(anteile.begin(), anteile.end()) - anteile.begin());
        const auto f =
            static_cast<std::size_t>(std::min_element(anteile.begin(), anteile.end()) - anteile.begin());
        if (anteile[g] - anteile[f] <= keinUnterschied || !zug(stand, g, f, auftrag, halt))
            break;
    }
    return neu;
}

} // namespace TovaroKern::Planer
