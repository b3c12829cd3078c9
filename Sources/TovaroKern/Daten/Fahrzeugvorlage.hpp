#pragma once

// Vehicle templates: common vans, trucks, swap bodies and semitrailers with their load space, payload and
// door, shipped in the data file "Fahrzeugvorlagen". Applying one shapes a vehicle in one step.

#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TovaroKern {

struct Fahrzeugvorlage {
    std::string region; // "CH", "EU", "US-CA"
    std::string name;   // becomes the vehicle's name
    std::string art; // body kind, e.g. "lieferwagen", "motorwagen", "sattelzug"; becomes the vehicle's aufbau
    std::int64_t laenge = 0, breite = 0, hoehe = 0; // load space, mm
    std::optional<double> nutzlast;                 // kg; none: the vehicle keeps its payload
    std::optional<std::int64_t> tuerBreite;
    std::optional<std::int64_t> tuerHoehe;
    std::optional<std::int64_t> achsenHinten; // shown only; not applied
    std::string quelle;
    std::optional<std::string> gelesen;
    std::optional<std::string> hinweis;
    std::string status; // "zweitquelle" is marked in the template menu

    // Region, "|", name.
    std::string id() const { return region + "|" + name; }

    // A copy of `f` shaped by this template: name, load space, payload (when the template has one), door
    // (also its absence), rear access, body kind and source; obstacles and the fee weight are cleared, and
    // axle data of the other kind (articulated or not) are removed. Id, available count and cost per trip
    // stay.
    Fahrzeug anwenden(const Fahrzeug& f) const;

    bool operator==(const Fahrzeugvorlage&) const = default;
};

// The contents of the data file.
struct Fahrzeugvorlagen {
    std::string stand;
    std::string hinweis;
    std::vector<Fahrzeugvorlage> vorlagen; // file order

    // Decodes the data file; throws JsonFehler when it is not a template file.
    static Fahrzeugvorlagen lesen(std::string_view daten);

    bool operator==(const Fahrzeugvorlagen&) const = default;
};

} // namespace TovaroKern
