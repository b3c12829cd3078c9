#pragma once

// Where every search over one vehicle sequence begins: the sequence in which the fleet filling opens
// vehicles, and the start candidate.

#include "TovaroKern/Aufbau/Halt.hpp"
#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Loesung.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace TovaroKern::Planer {

// The best of the three placement rules on the given piece order (every orientation free), with its cost; on
// equal cost the lower rule wins.
std::pair<Loesung, double> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke);

// A start candidate with its plan and cost.
struct Startplan {
    Loesung loesung;
    Ergebnis ergebnis;
    double kosten = 0;
};

// The same under stop conditions, as the search builds its start plans: rule 0 is decoded under `erste`,
// rules 1 and 2 under `weitere`. A decoding that a condition cuts short counts as not made, and the rules
// after it are not tried; none when not even rule 0 was completed. Without a stop the result is that of the
// form above.
std::optional<Startplan> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke, Halt& erste,
                               Halt& weitere);

// `haupt` first, then every other vehicle by load-space volume descending, equal volumes by index.
std::vector<std::int64_t> folge(std::int64_t haupt, const std::vector<Fahrzeug>& fahrzeuge);

} // namespace TovaroKern::Planer
