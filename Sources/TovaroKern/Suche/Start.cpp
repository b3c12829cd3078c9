// Decoding a candidate and the start candidate of a search; both run the fleet
// filling.

#include "TovaroKern/Suche/Bewerter.hpp"

namespace TovaroKern {

Ergebnis Bewerter::dekodiere(const Loesung& loesung) const {
    return Aufbau::planeFuhrpark(typen, fahrzeuge, folge, regeln, loesung.reihenfolge, loesung.ausrichtung,
                                 loesung.setzregel, maxFahrzeuge, verbraucht, std::nullopt);
}

namespace Planer {

std::pair<Loesung, double> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke) {
    std::optional<std::pair<Loesung, double>> beste;
    for (std::int64_t regel = 0; regel < 3; ++regel) {
        Loesung l = Loesung::frei(stuecke, regel);
        const double k = bewerter.kosten(bewerter.dekodiere(l));
        if (!beste || k < beste->second)
            beste.emplace(std::move(l), k);
    }
    return std::move(*beste);
}

} // namespace Planer

} // namespace TovaroKern
