#pragma once

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"

#include <optional>
#include <vector>

namespace TovaroKern {

// The result of a planning run. Ladung::fahrzeug indexes the project's vehicles; Stueck::typ indexes
// `ladeTypen` when present (after palletizing), else the project's types.
struct Ergebnis {
    std::vector<Ladung> ladungen;
    std::vector<NichtLadbar> nichtLadbar;
    std::optional<std::vector<Pakettyp>> ladeTypen;
    std::optional<std::vector<GepacktePalette>> paletten;

    // The type list this result's pieces refer to.
    const std::vector<Pakettyp>& typen(const std::vector<Pakettyp>& projektTypen) const {
        return ladeTypen ? *ladeTypen : projektTypen;
    }
    // The packed pallet a piece of a pallet load type stands for: the s.nr-th pallet whose ladeTyp is s.typ;
    // none when there is no such pallet.
    const GepacktePalette* palette(const Stueck& s) const;

    bool operator==(const Ergebnis&) const = default;
};

} // namespace TovaroKern
