#pragma once

// What the repair passes share beside their rebuilds (Nachbauten.hpp): the axle figures of a load and what
// one of its pieces takes in any load.

#include "TovaroKern/Modell/Grenzen.hpp"
#include "TovaroKern/Regeln/Achslast.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <optional>
#include <vector>

namespace TovaroKern::Planer::Reparatur {

// The vehicle of a load.
inline const Fahrzeug& fahrzeugVon(const Ladung& ladung, const Planungsauftrag& auftrag) {
    return auftrag.fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
}

// The summed relative excess and shortfall of the load's axle groups; 0 for a vehicle without axle data.
double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag);

// No axle group of the load above its limit or below its minimum; always true for a vehicle without axle
// data.
bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag);

// The smallest box volume and floor area over the orientations of a type: what one of its pieces takes in any
// load. Orientations with an extent of 0 or less count nothing, so the figures never overstate the need.
struct Bedarf {
    Volumensumme volumen = 0;
    Volumensumme flaeche = 0;
};

// The figures of every type of the request, in list order.
std::vector<Bedarf> bedarfe(const Planungsauftrag& auftrag);

// Whether the pieces can never all go into one load of vehicle f, by conditions the load space checks on
// every placement: their weight exceeds the payload (with the load space's tolerance, and a margin far above
// what summing in another order can change), their boxes exceed the volume the obstacles leave free, the
// floor-only ones need more floor than there is, or one of them has no orientation that fits the load space
// and the door. Then every build of such a load fails, so it need not be tried.
bool passtNie(const std::vector<Stueck>& stuecke, const Fahrzeug& f, const Planungsauftrag& auftrag,
              const std::vector<Bedarf>& bedarf);

} // namespace TovaroKern::Planer::Reparatur
