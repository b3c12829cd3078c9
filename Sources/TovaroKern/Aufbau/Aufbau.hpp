#pragma once

// Fleet filling: turns one search candidate (piece order, orientation per position, placement rule, order of
// vehicle kinds) into loads plus the reasons of every piece left over. The decoder of every search state.

#include "TovaroKern/Aufbau/Halt.hpp"
#include "TovaroKern/Aufbau/Vorbereitung.hpp"
#include "TovaroKern/Laderaum/Laderaum.hpp"
#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Zufall.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace TovaroKern::Aufbau {

// Vehicle kind index -> loads of that kind already in use elsewhere; a missing kind counts 0.
using Verbraucht = std::map<std::int64_t, std::int64_t>;

// Fills the vehicle kinds of `folge` one after another with the pieces in `reihenfolge` (each with its entry
// of `ausrichtung`, or free) and names the reason of every piece left over. `halt` (may be null) is asked
// before every placement; when it says stop, the filling ends there and its result is no plan
// (`halt->gestoppt()` then tells).
Ergebnis planeFuhrpark(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                       const std::vector<std::int64_t>& folge, const Regeln& regeln,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer, Halt* halt = nullptr);

// The same over a prepared request (its types, vehicles and rules), with its type data shared instead of
// derived anew. The result equals that of the form above.
Ergebnis planeFuhrpark(const Vorbereitung& vorbereitung, const std::vector<std::int64_t>& folge,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer);

// What fleet fillings made one after another on one thread (the candidates of one search run) keep from one
// to the next, so that a filling allocates nothing once these lists have grown: the load space, the open
// positions, the loads in use per vehicle kind, the reasons per type and spare loads. It belongs to that one
// thread; what it holds between two fillings means nothing.
struct Werkbank {
    std::optional<Laderaum> raum;
    std::vector<std::size_t> offen, rest;
    std::vector<std::int64_t> verbraucht;
    std::vector<std::optional<Grund>> gruende;
    std::vector<Ladung> ersatz;
};

// The fleet filling over a prepared request without point shuffling, written into `ergebnis` in the storage
// of what it held, with the lists of `werkbank`: the form the search's runs call for every candidate. The
// result equals that of the forms above. `halt` (may be null) is asked before every placement; when it says
// stop, the filling ends there and returns false, and `ergebnis` is then no plan and must not be used.
bool planeFuhrpark(const Vorbereitung& vorbereitung, const std::vector<std::int64_t>& folge,
                   const std::vector<Stueck>& reihenfolge,
                   const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                   std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                   Werkbank& werkbank, Ergebnis& ergebnis, Halt* halt = nullptr);

// The fleet filling for one vehicle; every load's `fahrzeug` becomes `fahrzeugIndex`.
Ergebnis plane(const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug, std::int64_t fahrzeugIndex,
               const Regeln& regeln, const std::vector<Stueck>& reihenfolge,
               const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
               std::int64_t setzregel, std::int64_t maxFahrzeuge, std::optional<SplitMix64> mischer);

// Sets `platzierungen` again in their order into `raum`, which reads the type data `daten`, but the piece
// `ohne`: each piece with the first orientation of its type whose extents are those of its box (free when
// none is), so that a piece keeps its orientation. `halt` (may be null) is asked before every placement.
// Gives how many placements were gone through before one found no place or `halt` said stop; all of them
// when none did.
std::size_t setzeWieder(Laderaum& raum, std::span<const TypDaten> daten,
                        std::span<const Platzierung> platzierungen, const std::optional<Stueck>& ohne,
                        Halt* halt = nullptr);

// Rebuilds a load placement by placement (keeping each piece's orientation, see setzeWieder), optionally
// without one piece and with extra pieces placed freely; none when a piece finds no place, and none when
// `halt` (may be null), asked before every placement, says stop (then `halt->gestoppt()` tells the two
// apart).
std::optional<Ladung> nachbauen(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug, const Regeln& regeln,
                                const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu,
                                Halt* halt = nullptr);

} // namespace TovaroKern::Aufbau
