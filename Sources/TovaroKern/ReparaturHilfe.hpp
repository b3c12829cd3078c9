#pragma once

// What the repair passes share: rebuilding a load through the load space and the axle figures of a load.

#include "TovaroKern/Achslast.hpp"
#include "TovaroKern/Planung.hpp"

#include <optional>
#include <vector>

namespace TovaroKern::Planer::Reparatur {

// The vehicle of a load.
inline const Fahrzeug& fahrzeugVon(const Ladung& ladung, const Planungsauftrag& auftrag) {
    return auftrag.fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
}

// The load rebuilt piece by piece in loading order with its own rule (0 when it has none), each piece in its
// old orientation, without `ohne` and then with `dazu` placed freely; none when a piece finds no place.
std::optional<Ladung> nachbau(const Ladung& ladung, const Planungsauftrag& auftrag,
                              const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu = {});

// The summed relative excess and shortfall of the load's axle groups; 0 for a vehicle without axle data.
double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag);

// No axle group of the load above its limit or below its minimum; always true for a vehicle without axle
// data.
bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag);

} // namespace TovaroKern::Planer::Reparatur
