#pragma once

// The pallet editor's typed fields on the pallet in effect. Each entry returns the changed pallet, or none
// when the text is refused (the field then shows the stored value again); values beyond what the model holds
// (TovaroKern::Grenzen) are refused like text that does not parse. The workspace stores a result only when
// it differs from the pallet in effect. Pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QStringView>

#include <optional>

namespace TovaroApp::PalettenEingaben {

using TovaroKern::Palette;

enum class Seite { laenge, breite };

// Length or width: a length in `einheit`. The pallet is then one of the user's own, named "eigene Palette"
// (translated), also when the value stays the same; its source and other fields stay.
std::optional<Palette> seite(Palette p, Seite welche, QStringView text, Masseinheit einheit);
// The greatest total height: a length in `einheit` above the empty pallet's own height.
std::optional<Palette> maxHoehe(Palette p, QStringView text, Masseinheit einheit);
// The greatest load in kg: a number above 0, fractions allowed.
std::optional<Palette> maxGewicht(Palette p, QStringView text);
// The overhang on each side: exactly "0" (white space around it allowed) gives 0; else a length in `einheit`
// of at most 199 mm.
std::optional<Palette> ueberstand(Palette p, QStringView text, Masseinheit einheit);

} // namespace TovaroApp::PalettenEingaben
