#pragma once

// Where every search over one vehicle sequence begins: the sequence in which the fleet filling opens
// vehicles, and the start candidate.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Loesung.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace TovaroKern::Planer {

// The best of the three placement rules on the given piece order (every orientation free), with its cost; on
// equal cost the lower rule wins.
std::pair<Loesung, double> start(const Bewerter& bewerter, const std::vector<Stueck>& stuecke);

// `haupt` first, then every other vehicle by load-space volume descending, equal volumes by index.
std::vector<std::int64_t> folge(std::int64_t haupt, const std::vector<Fahrzeug>& fahrzeuge);

} // namespace TovaroKern::Planer
