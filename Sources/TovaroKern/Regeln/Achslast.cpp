/*
 * Spreads a payload over a vehicle's axle groups by the lever rule. For one centre of gravity,
 * funktionen gives each group a linear load law; berechne evaluates these laws at a known payload
 * and checks the results, while kurve solves them for the largest payload the limits allow.
 * Weights are in kg, positions in mm. An unusable axle geometry yields no groups, which berechne
 * turns into an empty result and kurve into the plain payload limit.
 */
#include "TovaroKern/Regeln/Achslast.hpp"

#include "TovaroKern/Regeln/Kennzahlen.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroKern {

// An empty list counts as in order. The entries' tests allow 1e-6 kg, so `abweichung` can be
// slightly above 0 while this holds.
bool Achslasten::inOrdnung() const {
    return std::none_of(posten.begin(), posten.end(),
                        [](const Posten& p) { return p.ueberschritten() || p.unterschritten(); });
}

std::optional<Achslasten::Posten> Achslasten::postenVon(Groesse groesse) const {
    for (const auto& p : posten)
        if (p.groesse == groesse)
            return p;
    return std::nullopt;
}

namespace Achslast {

namespace {

using G = Achslasten::Groesse;

// The tolerance widens only the limits of real axle groups, never the king-pin load or the total weight.
bool traegtToleranz(G g) {
    return g == G::vorne || g == G::hinten || g == G::aggregat;
}

// Keeps 0 reserved for the entries that are no axle group.
std::int64_t mindestensEine(std::int64_t n) {
    return std::max<std::int64_t>(n, 1);
}

} // namespace

std::vector<Gruppe> funktionen(const Achsen& a, double xs) {
    if (a.art == Achsen::Art::motorwagen) {
        const double vorn = static_cast<double>(a.vorderachse);
        const double hinten = static_cast<double>(a.hinterachse);
        const double d = hinten - vorn;
        // Both shares divide by the span. With axles at 1000 and 5000 and the centre at 4000, the
        // front takes 0.25 and the rear 0.75; a centre at 6000 gives -0.25 and 1.25. The two
        // always add up to 1.
        if (std::abs(d) <= 1e-9)
            return {};
        return {
            {G::vorne, {a.leerVorne, (hinten - xs) / d}, a.grenzeVorne, 1},
            {G::hinten, {a.leerHinten, (xs - vorn) / d}, a.grenzeHinten, mindestensEine(a.achsenHinten)},
            {G::gesamt, {a.leerVorne + a.leerHinten, 1}, a.grenzeGesamt, 0},
        };
    }
    const double zapfen = static_cast<double>(a.koenigszapfen);
    const double aggregat = static_cast<double>(a.aggregat);
    const double d = aggregat - zapfen;
    const double r = static_cast<double>(a.radstand);
    const double v = static_cast<double>(a.sattelvormass);
    if (std::abs(d) <= 1e-9 || a.radstand <= 0)
        return {};
    // t is the payload share on the king pin; the tractor passes it on to its front axle in the share v / r
    // and to its drive axles in the rest.
    const double t = (aggregat - xs) / d;
    // The king-pin entry is no further load: it is already contained in the front and drive axles.
    // With t = 0.5 and v / r = 0.1, the front takes 0.05, the drive axles 0.45 and the trailer
    // group 0.5, together 1. The empty king-pin load is split in the same way, so the three axle
    // groups sum to the total.
    return {
        {G::vorne, {a.leerVorne + a.leerZapfen * v / r, t * v / r}, a.grenzeVorne, 1},
        {G::hinten,
         {a.leerHinten + a.leerZapfen * (r - v) / r, t * (r - v) / r},
         a.grenzeHinten,
         mindestensEine(a.achsenHinten)},
        {G::aggregat,
         {a.leerAggregat, (xs - zapfen) / d},
         a.grenzeAggregat,
         mindestensEine(a.achsenAggregat)},
        {G::sattellast, {a.leerZapfen, t}, a.grenzeSattellast, 0},
        {G::gesamt, {a.leerVorne + a.leerHinten + a.leerZapfen + a.leerAggregat, 1}, a.grenzeGesamt, 0},
    };
}

Achslasten berechne(const Achsen& a, double zuladung, double xs) {
    const std::vector<Gruppe> gruppen = funktionen(a, xs);
    Achslasten ergebnis;
    if (gruppen.empty())
        return ergebnis;

    auto lastVon = [zuladung](const Gruppe& g) { return g.last.leer + g.last.anteil * zuladung; };
    // The total is needed before any entry is built, because the tolerance and the minima depend
    // on it.
    double gesamt = 0;
    for (const auto& g : gruppen)
        if (g.groesse == G::gesamt)
            gesamt = lastVon(g);

    // The axle tolerance holds only while the total weight stays within its limit.
    const std::optional<double> gesamtGrenze = a.grenzeGesamt.wirksam();
    // Without a total limit the tolerance applies too. A tolerance of 0.1 raises an axle limit of
    // 10000 kg to 11000 kg.
    const double c = a.toleranzAchslast && (!gesamtGrenze || gesamt <= *gesamtGrenze + 1e-6)
                         ? 1 + *a.toleranzAchslast
                         : 1.0;

    for (const auto& g : gruppen) {
        Achslasten::Posten p;
        p.groesse = g.groesse;
        p.last = lastVon(g);
        p.grenze = g.grenze.wirksam();
        if (p.grenze && traegtToleranz(g.groesse))
            *p.grenze *= c;
        // Least shares refer to the total including the empty vehicle, not to the payload: 0.25 of
        // 20000 kg asks for 5000 kg.
        if (g.groesse == G::vorne && a.mindestAnteilLenkachse)
            p.minimum = *a.mindestAnteilLenkachse * gesamt;
        if (g.groesse == G::hinten && a.mindestAnteilAntrieb)
            p.minimum = *a.mindestAnteilAntrieb * gesamt;
        p.achsen = g.achsen;
        // Exact comparisons: a load in order may still add a tiny deviation.
        if (p.grenze && *p.grenze > 0 && p.last > *p.grenze)
            ergebnis.abweichung += (p.last - *p.grenze) / *p.grenze;
        // Relative amounts make groups of different size comparable: 4500 kg against a minimum of
        // 5000 kg adds 0.1. Limits of 0 are left out of the sum to avoid dividing by zero, yet
        // ueberschritten still reports them.
        if (p.minimum && *p.minimum > 0 && p.last < *p.minimum)
            ergebnis.abweichung += (*p.minimum - p.last) / *p.minimum;
        ergebnis.posten.push_back(p);
    }
    return ergebnis;
}

std::optional<Achslasten> berechne(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                   const Fahrzeug& fahrzeug) {
    if (!fahrzeug.achsen)
        return std::nullopt;
    const Kennzahlen k = Kennzahlen::berechne(ladung, typen, fahrzeug);
    const double xs = k.schwerpunkt ? k.schwerpunkt->x : static_cast<double>(fahrzeug.laenge) * 0.5;
    return berechne(*fahrzeug.achsen, k.gewicht, xs);
}

std::vector<Kurvenpunkt> kurve(const Achsen& a, std::int64_t laenge, double nutzlast, std::int64_t schritte) {
    const double c = a.toleranzAchslast ? 1 + *a.toleranzAchslast : 1.0;
    // A negative step count is treated as 0, which keeps the reserved size valid and still yields
    // one point.
    const std::int64_t n = std::max<std::int64_t>(schritte, 0);
    std::vector<Kurvenpunkt> punkte;
    punkte.reserve(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 0; i <= n; ++i) {
        // With 0 steps the only point is x = 0 (no division by the step count).
        const double x =
            i == 0 ? 0.0 : static_cast<double>(i) * static_cast<double>(laenge) / static_cast<double>(n);
        // Groups can only lower this start value, so it stands where none has a limit.
        double gmax = nutzlast;
        for (const auto& g : funktionen(a, x)) {
            std::optional<double> grenze = g.grenze.wirksam();
            if (!grenze)
                continue;
            if (traegtToleranz(g.groesse))
                *grenze *= c;
            // Solves leer + anteil · w = limit for w: a limit of 10000 with 4000 empty and a share
            // of 0.5 admits 12000 kg. With a share of zero or less, added payload never raises the
            // group's load, so only an empty load already above the limit matters.
            if (g.last.anteil > 1e-12)
                gmax = std::min(gmax, (*grenze - g.last.leer) / g.last.anteil);
            else if (*grenze < g.last.leer)
                gmax = 0;
        }
        // An empty load above its limit makes the quotient negative; the curve then shows 0.
        punkte.push_back({x, std::max(gmax, 0.0)});
    }
    return punkte;
}

} // namespace Achslast

} // namespace TovaroKern
