/*
 * Computes the placement data once, at construction.
 */
#include "TovaroKern/Aufbau/Vorbereitung.hpp"

#include <utility>

namespace TovaroKern::Aufbau {

// typDaten_ reads the members, not the moved-from parameters, so it must stay declared after them.
Vorbereitung::Vorbereitung(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge, Regeln regeln)
    : typen_(std::move(typen)), fahrzeuge_(std::move(fahrzeuge)), regeln_(regeln),
      typDaten_(TovaroKern::typDaten(typen_, regeln_)) {}

} // namespace TovaroKern::Aufbau
