#pragma once

// The texts of the packed-pallet sheet: its information line, its layer line and the identity of the sheet
// item. Pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <optional>

namespace TovaroApp::PalettenBlatt {

// "Europalette (EPAL 1) · 24 Kartons · 512 kg · 160 cm hoch", joined as plain text.
QString infoZeile(const TovaroKern::GepacktePalette& palette, Masseinheit einheit);

// The layer line: how many cartons one layer holds against the layer's area bound.
struct Lagenzeile {
    QString text;
    bool bewiesen = false; // the layer meets its bound: shown in green
};

// "12 Kartons je Lage: optimal bewiesen (Flächenschranke 12)" when the layer meets its bound, else
// "11 Kartons je Lage, Flächenschranke 12 (Lücke 1; besser ist nicht sicher)"; none unless both the layer
// count and the bound are known.
std::optional<Lagenzeile> lagenZeile(const TovaroKern::GepacktePalette& palette);

// The identity of the sheet item: the pallet's load type, "-", and the number of the piece of its first
// placement (0 without placements): "3-0".
QString kennung(const TovaroKern::GepacktePalette& palette);

} // namespace TovaroApp::PalettenBlatt
