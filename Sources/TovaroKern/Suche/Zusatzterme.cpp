/*
 * Turns each load's centre of gravity into penalties for the cost function. The returned function
 * walks the loads once, adding up axle deviations and averaging the lateral and height offsets. An
 * empty plan gives all zeros, which also avoids dividing by zero loads.
 */
#include "TovaroKern/Suche/Zusatzterme.hpp"

#include "TovaroKern/Regeln/Achslast.hpp"
#include "TovaroKern/Regeln/Kennzahlen.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroKern {

std::function<Zusatzterme(const Ergebnis&)> Zusatzterme::standard(const std::vector<Pakettyp>& typen,
                                                                  const std::vector<Fahrzeug>& fahrzeuge) {
    return [typen, fahrzeuge](const Ergebnis& ergebnis) {
        Zusatzterme z;
        if (ergebnis.ladungen.empty())
            return z;
        double seite = 0, hoehe = 0;
        for (const auto& ladung : ergebnis.ladungen) {
            const Fahrzeug& f = fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
            const Kennzahlen k = Kennzahlen::berechne(ladung, typen, f);
            // A load without a centre of gravity adds nothing but still counts in the averages
            // below.
            if (!k.schwerpunkt)
                continue;
            const Schwerpunkt& sp = *k.schwerpunkt;
            // Summed, not averaged: every further load with a deviation raises the term.
            if (f.achsen)
                z.a += Achslast::berechne(*f.achsen, k.gewicht, sp.x).abweichung;
            // Real halves, so the lateral offset is measured from the same centre line the key figures use.
            const double mitte = static_cast<double>(f.breite) / 2.0;
            // Width 240 and sp.y 150 give 30 / 120 = 0.25; the floor of 1 prevents division by
            // zero.
            seite += std::abs(sp.y - mitte) / std::max(mitte, 1.0);
            hoehe += sp.z / std::max(static_cast<double>(f.hoehe), 1.0);
        }
        const double anzahl = static_cast<double>(ergebnis.ladungen.size());
        z.s = seite / anzahl;
        z.h = hoehe / anzahl;
        return z;
    };
}

} // namespace TovaroKern
