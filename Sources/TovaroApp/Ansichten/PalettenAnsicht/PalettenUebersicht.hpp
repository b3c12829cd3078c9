#pragma once

// The packed-pallet overview: the pallets of the shown result grouped by pallet kind, one row per kind with
// two lines, and the group title. Pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TovaroApp::PalettenUebersicht {

// The pallets of one kind (one load type): how many, and the first in the result's order, whose figures the
// row shows.
struct Gruppe {
    std::int64_t ladeTyp = 0;
    std::size_t anzahl = 0;
    const TovaroKern::GepacktePalette* erste = nullptr;
};

// The groups by ascending load type; within a group the result's order holds.
std::vector<Gruppe> gruppen(const std::vector<TovaroKern::GepacktePalette>& paletten);

// "Paletten: 4", the number of all packed pallets (translated).
QString titel(std::size_t anzahl);
// "3 × Europalette …": the count and the kind's name.
QString zeile1(const Gruppe& gruppe);
// "24 Kartons · 512 kg · 160 cm" and the layer note of the first pallet.
QString zeile2(const Gruppe& gruppe, Masseinheit einheit);
// Empty without a layer count; " · Lage optimal bewiesen" when the layer meets its area bound; else
// " · Lage 11, Schranke 12", a missing bound standing in as the layer count.
QString lagenHinweis(const TovaroKern::GepacktePalette& palette);

} // namespace TovaroApp::PalettenUebersicht
