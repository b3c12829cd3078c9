#pragma once

// The rule checker: judges a finished load from scratch against every loading rule, trusting nothing about
// how the load came about (moved by hand, re-planned, shifted). Independent of the placement search's own
// test.

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Regeln/Verstoss.hpp"

#include <vector>

namespace TovaroKern::Pruefer {

// Every violation of one load, in a fixed order: payload first, then per box (outside, orientation, floor,
// door, obstacles, overlaps and non-stackable supports, support share), then stops, loading order, carried
// loads and axle loads. `typen` is the list the placements' Stueck::typ indexes.
std::vector<Verstoss> pruefe(const std::vector<Platzierung>& platzierungen,
                             const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                             const Regeln& regeln);

// One list per load of the result, each judged against its vehicle `fahrzeuge[ladung.fahrzeug]`.
std::vector<std::vector<Verstoss>> pruefe(const Ergebnis& ergebnis, const std::vector<Pakettyp>& typen,
                                          const std::vector<Fahrzeug>& fahrzeuge, const Regeln& regeln);

} // namespace TovaroKern::Pruefer
