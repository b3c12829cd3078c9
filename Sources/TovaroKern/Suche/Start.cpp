/*
 * Decodes the given piece order once per placement rule, keeps the cheapest plan, and orders the
 * vehicles for the fleet filling. The form without stop conditions delegates to the one with them.
 * One work bench and one plan buffer serve all three decodes.
 */
#include "TovaroKern/Suche/Start.hpp"

#include <algorithm>
#include <optional>

namespace TovaroKern::Planer {

std::pair<Loesung, double> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke) {
    Halt nie;
    // Dereferenced unchecked: with a Halt that never stops, rule 0 always yields a plan.
    Startplan s = std::move(*start(bewerter, stuecke, nie, nie));
    return {std::move(s.loesung), s.kosten};
}

std::optional<Startplan> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke, Halt& erste,
                               Halt& weitere) {
    std::optional<Startplan> beste;
    Aufbau::Werkbank werkbank;
    Ergebnis plan;
    for (std::int64_t regel = 0; regel < 3; ++regel) {
        Loesung l = Loesung::frei(stuecke, regel);
        if (!bewerter.dekodiere(l, werkbank, plan, regel == 0 ? &erste : &weitere))
            break;
        const double k = bewerter.kosten(plan);
        // The moved-from plan is only a buffer, which the next decode fills anew.
        if (!beste || k < beste->kosten)
            beste.emplace(Startplan{std::move(l), std::move(plan), k});
    }
    return beste;
}

std::vector<std::int64_t> folge(std::int64_t haupt, const std::vector<Fahrzeug>& fahrzeuge) {
    std::vector<std::int64_t> andere;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(fahrzeuge.size()); ++i)
        if (i != haupt)
            andere.push_back(i);
    // Volumes 40, 90, 60, 90 with haupt 2: andere 0, 1, 3 becomes 1, 3, 0, and the result is 2, 1,
    // 3, 0.
    std::stable_sort(andere.begin(), andere.end(), [&](std::int64_t a, std::int64_t b) {
        return fahrzeuge[static_cast<std::size_t>(a)].volumen() >
               fahrzeuge[static_cast<std::size_t>(b)].volumen();
    });
    andere.insert(andere.begin(), haupt);
    return andere;
}

} // namespace TovaroKern::Planer
