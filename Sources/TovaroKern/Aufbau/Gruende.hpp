#pragma once

// The fleet filling's tests that look at the vehicles alone: whether a type can be loaded at all, and the
// reason of a piece that no vehicle can take whatever else is loaded. The lower bounds, the rule checker and
// the repair passes ask them too.

#include "TovaroKern/Modell/Modell.hpp"

#include <optional>
#include <vector>

namespace TovaroKern::Aufbau {

// Whether one and the same vehicle can carry the type's weight and take one of its orientations through its
// door into its load space.
bool grundsaetzlichLadbar(const Pakettyp& typ, const std::vector<Fahrzeug>& fahrzeuge, const Regeln& regeln);

// The reason tests that look at the vehicles alone, in the order they are decided: zuSchwer, zuGross,
// passtNichtDurchTuer; none when some vehicle passes all three (each criterion checked on its own).
std::optional<Grund> grundDerFahrzeuge(const Pakettyp& typ, const std::vector<Fahrzeug>& fahrzeuge,
                                       const Regeln& regeln);

// Whether an orientation fits a vehicle's load space, and also its door.
bool passtInLaderaum(const Masse& m, const Fahrzeug& f);
bool passtDurchTuer(const Masse& m, const Fahrzeug& f);

} // namespace TovaroKern::Aufbau
