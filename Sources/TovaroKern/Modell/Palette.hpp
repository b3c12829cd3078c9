#pragma once

// Pallet records: a pallet definition (chosen per project), the built-in templates, and one packed pallet of
// a result.

#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace TovaroKern {

struct Palette {
    std::string name;
    std::int64_t laenge = 0, breite = 0;
    std::int64_t eigenhoehe = 0;
    double eigengewicht = 0;
    std::int64_t maxHoehe = 0; // total height, pallet included
    double maxGewicht = 0;     // load, pallet not included
    std::int64_t ueberstand = 0;
    bool verbund = false; // every second layer of a full pallet turned by a half turn
    std::optional<std::string> quelle;

    // The usable area (overhang on every side) and the height left for cartons.
    std::int64_t flaecheL() const { return laenge + 2 * ueberstand; }
    std::int64_t flaecheB() const { return breite + 2 * ueberstand; }
    std::int64_t ladehoehe() const { return std::max<std::int64_t>(maxHoehe - eigenhoehe, 0); }
    // The pallet seen as a vehicle: its usable area and height, its load limit as payload, rear access,
    // nothing else.
    Fahrzeug alsLaderaum() const;

    bool operator==(const Palette&) const = default;
};

namespace Palettenvorlagen {
// The three built-in pallets; the first is the default where a project names none.
const std::vector<Palette>& alle();
} // namespace Palettenvorlagen

struct GepacktePalette {
    Palette palette;
    std::vector<Platzierung> platzierungen; // pallet coordinates; stueck.typ indexes the request's own types
    double gewicht = 0;                     // pallet plus cartons
    std::int64_t hoehe = 0;                 // pallet plus the highest carton top
    std::int64_t ladeTyp = 0; // index in Ergebnis::ladeTypen of the type standing for this pallet
    std::optional<std::int64_t> lageAnzahl;
    std::optional<std::int64_t> lageSchranke;
    std::string bezeichnung;
    bool operator==(const GepacktePalette&) const = default;
};

} // namespace TovaroKern
