#pragma once

// Lower bounds on the number of vehicles a set of package types needs, from totals alone. The search stops a
// run early when a plan reaches the bound and calls a plan proven optimal when its load count equals it, so
// every bound must stay at or below the true optimum.

#include "TovaroKern/Modell/Grenzen.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace TovaroKern {

struct Schranke {
    std::int64_t volumen = 0;       // by total piece volume
    std::int64_t gewicht = 0;       // by total weight
    std::int64_t bodenflaeche = 0;  // by the floor area of floor-only pieces
    std::int64_t grosseStuecke = 0; // pieces of which no two fit into one vehicle together

    // The largest of the four.
    std::int64_t wert() const;
    // The name of the bound that sets wert ("keine" when all are 0); ties go to volume, weight, floor area,
    // large pieces in this order.
    std::string massgebend() const;

    // Only regeln.zugabe is used.
    static Schranke berechne(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                             const Regeln& regeln);

    bool operator==(const Schranke&) const = default;
};

// The volume of a vehicle's load space that its obstacles leave free: the gross volume minus the union of the
// obstacles clipped to the load space, so parts outside the space and overlaps count nothing resp. once.
Volumensumme freiesVolumen(const Fahrzeug& fahrzeug);

// JSON with the field names as keys; reading needs all four as integers and throws nlohmann::json::exception
// otherwise.
void to_json(nlohmann::json& j, const Schranke& s);
void from_json(const nlohmann::json& j, Schranke& s);

} // namespace TovaroKern
