#include "TovaroKern/Suche/Bewerter.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"

#include <algorithm>
#include <utility>

namespace TovaroKern {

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

Bewerter Bewerter::fuer(std::shared_ptr<const Aufbau::Vorbereitung> vorbereitung,
                        std::vector<std::int64_t> folge, std::int64_t maxFahrzeuge,
                        std::function<Zusatzterme(const Ergebnis&)> zusatz) {
    const Aufbau::Vorbereitung& v = *vorbereitung;
    return Bewerter{v.typen(),
                    v.fahrzeuge(),
                    v.regeln(),
                    std::move(folge),
                    maxFahrzeuge,
                    {},
                    einheitFuer(v.fahrzeuge()),
                    std::move(zusatz),
                    std::move(vorbereitung)};
}

Ergebnis Bewerter::dekodiere(const Loesung& loesung) const {
    if (vorbereitung)
        return Aufbau::planeFuhrpark(*vorbereitung, folge, loesung.reihenfolge, loesung.ausrichtung,
                                     loesung.setzregel, maxFahrzeuge, verbraucht, std::nullopt);
    return Aufbau::planeFuhrpark(typen, fahrzeuge, folge, regeln, loesung.reihenfolge, loesung.ausrichtung,
                                 loesung.setzregel, maxFahrzeuge, verbraucht, std::nullopt);
}

bool Bewerter::dekodiere(const Loesung& loesung, Aufbau::Werkbank& werkbank, Ergebnis& ergebnis,
                         Halt* halt) const {
    if (vorbereitung)
        return Aufbau::planeFuhrpark(*vorbereitung, folge, loesung.reihenfolge, loesung.ausrichtung,
                                     loesung.setzregel, maxFahrzeuge, verbraucht, werkbank, ergebnis, halt);
    ergebnis =
        Aufbau::planeFuhrpark(typen, fahrzeuge, folge, regeln, loesung.reihenfolge, loesung.ausrichtung,
                              loesung.setzregel, maxFahrzeuge, verbraucht, std::nullopt, halt);
    return !(halt && halt->gestoppt());
}

} // namespace TovaroKern
