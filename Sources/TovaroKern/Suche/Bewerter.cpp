#include "TovaroKern/Suche/Bewerter.hpp"

#include <algorithm>
#include <iterator>

namespace TovaroKern {

Loesung Loesung::frei(std::vector<Stueck> reihenfolge, std::int64_t setzregel) {
    const std::size_t n = reihenfolge.size();
    return {std::move(reihenfolge), std::vector<std::optional<std::int64_t>>(n), setzregel};
}

double Bewerter::einheitFuer(const std::vector<Fahrzeug>& fahrzeuge) {
    std::optional<double> kleinste;
    for (const auto& f : fahrzeuge) {
        const double k = f.kosten();
        if (k > 0 && (!kleinste || k < *kleinste))
            kleinste = k;
    }
    return kleinste ? std::max(*kleinste, 1e-9) : 1.0;
}

// The trip term must never outweigh an unplaced piece: with a free vehicle in the list (unit at its 1e-9
// floor) or trip costs a million times apart, the plain ratio cost / einheit makes one trip dearer than 1e12
// and the search would rather leave pieces behind. So each load's term is bounded by `deckel`, chosen such
// that even maxFahrzeuge loads stay at 8e11 in total; with the axle term (at most 1e11) that leaves 1e11
// below one unplaced piece for the fill and centre-of-gravity terms. Up to half the bound the term is the
// plain ratio, bit for bit (with the usual 50 loads: ratios up to 8000, far beyond ordinary cost spreads);
// above it the term bends smoothly (same slope at the knee) and rises strictly towards the bound, so a dearer
// vehicle still costs more. A negative cost counts as a free trip.
double Bewerter::fahrtTerm(double kostenJeFahrt) const {
    constexpr double budget = 8e11;
    const double loads = static_cast<double>(std::max<std::int64_t>(maxFahrzeuge, 1));
    const double deckel = budget / (gewichtFahrt * loads);
    const double knie = deckel / 2;
    const double r = kostenJeFahrt / einheit;
    if (!(r > 0))
        return 0;
    if (r <= knie)
        return r;
    const double rest = deckel - knie;
    return knie + rest / (1 + rest / (r - knie)); // r = inf gives the bound itself
}

namespace {

// Volume share of the whole load space (obstacles not subtracted); 0 for a space without volume.
double fuellgrad(const Ladung& ladung, const Fahrzeug& fahrzeug) {
    const std::int64_t raum = fahrzeug.volumen();
    if (raum <= 0)
        return 0;
    Volumensumme belegt = 0;
    for (const auto& p : ladung.platzierungen)
        belegt += p.quader.volumen();
    return static_cast<double>(belegt) / static_cast<double>(raum);
}

} // namespace

std::vector<double> Bewerter::fuellgrade(const Ergebnis& ergebnis) const {
    std::vector<double> grade;
    grade.reserve(ergebnis.ladungen.size());
    for (const auto& l : ergebnis.ladungen)
        grade.push_back(fuellgrad(l, fahrzeuge[static_cast<std::size_t>(l.fahrzeug)]));
    return grade;
}

// Runs once per candidate in every search run: one pass over the loads, no allocation.
double Bewerter::kosten(const Ergebnis& ergebnis) const {
    double q = 0, fahrten = 0;
    for (const auto& l : ergebnis.ladungen) {
        const Fahrzeug& f = fahrzeuge[static_cast<std::size_t>(l.fahrzeug)];
        const double g = fuellgrad(l, f);
        q += g * g;
        fahrten += fahrtTerm(f.kosten());
    }
    if (!ergebnis.ladungen.empty())
        q /= static_cast<double>(ergebnis.ladungen.size());

    const Zusatzterme z = zusatz ? zusatz(ergebnis) : Zusatzterme{};
    const double ungeladen = static_cast<double>(ergebnis.nichtLadbar.size());
    return gewichtFuellung * (1 - q) + gewichtFahrt * fahrten +
           gewichtAchslast * std::min(z.a, achslastDeckel) + gewichtUngeladen * ungeladen +
           gewichtSeite * z.s + gewichtHoehe * z.h + z.f;
}

namespace Annealing {

namespace {

// Moves positions [von, bis) of the list to position `nach` of what remains.
template <class T>
void verschiebeBlock(std::vector<T>& liste, std::size_t von, std::size_t bis, std::size_t nach) {
    std::vector<T> block(std::make_move_iterator(liste.begin() + static_cast<std::ptrdiff_t>(von)),
                         std::make_move_iterator(liste.begin() + static_cast<std::ptrdiff_t>(bis)));
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(von),
                liste.begin() + static_cast<std::ptrdiff_t>(bis));
    liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(nach), std::make_move_iterator(block.begin()),
                 std::make_move_iterator(block.end()));
}

} // namespace

// The draws happen in a fixed order (first draw picks the move kind) so that a run with an iteration count
// repeats exactly.
Loesung zug(const Loesung& loesung, SplitMix64& zufall) {
    Loesung neu = loesung;
    const std::uint64_t r = zufall.next();
    const std::int64_t n = static_cast<std::int64_t>(neu.reihenfolge.size());
    if (n == 0) {
        neu.setzregel = static_cast<std::int64_t>(r % 3);
        return neu;
    }
    const double x = static_cast<double>(r >> 11) * 0x1.0p-53;
    if (x < 0.45) { // swap two positions
        const auto i = static_cast<std::size_t>(zufall.ganz(n));
        const auto j = static_cast<std::size_t>(zufall.ganz(n));
        std::swap(neu.reihenfolge[i], neu.reihenfolge[j]);
        std::swap(neu.ausrichtung[i], neu.ausrichtung[j]);
    } else if (x < 0.70) { // move a block of up to a sixth of the positions; it stops at the end
        const std::int64_t c = zufall.ganz(n);
        const std::int64_t m = n < 6 ? 1 : n / 6;
        const std::int64_t laenge = 1 + zufall.ganz(m);
        const std::int64_t e = std::min(c + laenge, n);
        const std::int64_t t = zufall.ganz(n - (e - c) + 1);
        const auto von = static_cast<std::size_t>(c), bis = static_cast<std::size_t>(e);
        const auto nach = static_cast<std::size_t>(t);
        verschiebeBlock(neu.reihenfolge, von, bis, nach);
        verschiebeBlock(neu.ausrichtung, von, bis, nach);
    } else if (x < 0.90) { // change one orientation
        const auto i = static_cast<std::size_t>(zufall.ganz(n));
        if (zufall.kommazahl() < 0.3)
            neu.ausrichtung[i] = std::nullopt;
        else
            neu.ausrichtung[i] = static_cast<std::int64_t>(zufall.next() % 6);
    } else { // change the placement rule (a fresh draw; may repeat the old one)
        neu.setzregel = static_cast<std::int64_t>(zufall.next() % 3);
    }
    return neu;
}

} // namespace Annealing

namespace Planer {

std::vector<std::int64_t> folge(std::int64_t haupt, const std::vector<Fahrzeug>& fahrzeuge) {
    std::vector<std::int64_t> andere;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(fahrzeuge.size()); ++i)
        if (i != haupt)
            andere.push_back(i);
    std::stable_sort(andere.begin(), andere.end(), [&](std::int64_t a, std::int64_t b) {
        return fahrzeuge[static_cast<std::size_t>(a)].volumen() >
               fahrzeuge[static_cast<std::size_t>(b)].volumen();
    });
    andere.insert(andere.begin(), haupt);
    return andere;
}

} // namespace Planer

} // namespace TovaroKern
