#pragma once

// The pallet editor's changes of the current pallet: a template chosen whole, or one field typed. Each entry
// returns the changed pallet, or none when the text is refused (the field then shows the stored value
// again); values beyond what the model holds (TovaroKern::Grenzen) are refused like text that does not parse.
// The caller stores a result only when it differs from the current pallet. Pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QStringView>

#include <optional>

namespace TovaroApp::PalettenEingaben {

using TovaroKern::Palette;

// The pallet every control shows and edits: the project's own, else the first built-in template (the one a
// plan uses when the project names none).
const Palette& aktuelle(const TovaroKern::Projekt& projekt);

// The template picker's selection: the position of the first template with the pallet's name, else -1
// ("eigene").
int vorlage(const Palette& palette);
// Choosing an entry: a template whole (every field, its own height, weight and source included); none for
// "eigene" (-1) and any position outside the templates, which change nothing.
std::optional<Palette> vorlageWaehlen(int position);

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
