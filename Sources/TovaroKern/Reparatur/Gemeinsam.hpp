#pragma once

// What the repair passes share: rebuilding a load through the load space and the axle figures of a load.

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

// The load rebuilt piece by piece in loading order with its own rule (0 when it has none), each piece in its
// old orientation, without `ohne` and then with `dazu` placed freely; none when a piece finds no place or
// when `halt` (may be null) stops the rebuild.
std::optional<Ladung> nachbau(const Ladung& ladung, const Planungsauftrag& auftrag,
                              const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu = {},
                              Halt* halt = nullptr);

// The summed relative excess and shortfall of the load's axle groups; 0 for a vehicle without axle data.
double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag);

// No axle group of the load above its limit or below its minimum; always true for a vehicle without axle
// data.
bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag);

// The orientations of every type of the request under its allowance, in list order.
std::vector<std::vector<Masse>> ausrichtungenAller(const Planungsauftrag& auftrag);

// Whether every box of the load, but those of `ohne`, has the extents of an orientation of its type. A
// rebuild of the load then sets each of these pieces with a fixed orientation, and so does every later
// rebuild of its result, since the rebuilt boxes keep those extents.
bool festGesetzt(const Ladung& ladung, const std::vector<std::vector<Masse>>& ausrichtungen,
                 const std::optional<Stueck>& ohne = std::nullopt);

// The load rebuilt without `ohne`, told without a rebuild when that is certain: when `ausNachbau` (the load
// came out of a rebuild of a load that was `festGesetzt`) and `ohne` is its last piece. The rebuild then
// repeats every call of the one that made the load, in the same order, but the last, and a load space places
// each piece before it sees the next, so every piece stays where it is. Otherwise the load is rebuilt.
std::optional<Ladung> nachbauOhne(const Ladung& ladung, const Planungsauftrag& auftrag, const Stueck& ohne,
                                  bool ausNachbau, Halt* halt = nullptr);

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
