#pragma once

// The entries of the vehicle editor's rows: each reads the typed text of one field and returns the vehicle
// with that field changed, or none when the text is refused (the field then shows the stored value again).
// A value beyond what the model holds (TovaroKern::Grenzen, the bounds a document is read with) is refused
// like text that does not parse, so every accepted vehicle can be saved and opened again. Pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp::FahrzeugFelder {

using TovaroKern::Fahrzeug;

enum class Mass { laenge, breite, hoehe };
enum class Tuer { breite, hoehe };
// The four fields of the wheel-arch row: start from the front wall, length, depth from the side wall, height.
enum class Radkasten { x, laenge, tiefe, hoehe };

// Length, width or height of the load space: a length in `einheit`; blank is refused. Obstacles and the door
// stay as they are.
std::optional<Fahrzeug> mass(Fahrzeug f, Mass welches, QStringView text, Masseinheit einheit);
// Payload in kg: a number above 0; blank is refused.
std::optional<Fahrzeug> nutzlast(Fahrzeug f, QStringView text);
// Number available: blank clears (no limit); else a whole number of at least 1.
std::optional<Fahrzeug> anzahlVerfuegbar(Fahrzeug f, QStringView text);
// The number available as its field shows it: every digit of the whole number (no JavaScript number, which
// would round one above 2^53, passes it), nothing without a limit.
QString anzahlText(const Fahrzeug& f);
// Weight for the heavy-vehicle fee and cost per trip: blank clears; else a number above 0.
std::optional<Fahrzeug> massgebendesGewicht(Fahrzeug f, QStringView text);
std::optional<Fahrzeug> kostenJeFahrt(Fahrzeug f, QStringView text);
// Door width (or side opening length) and height: blank clears (no limit); else a length in `einheit`.
std::optional<Fahrzeug> tuer(Fahrzeug f, Tuer welche, QStringView text, Masseinheit einheit);

// Where the default wheel arches start: half the length (remainder dropped) less 500 mm.
std::int64_t radkastenStart(std::int64_t laenge);
// The default pair of wheel arches against the two side walls: 1000 mm long, 250 mm deep, 300 mm high.
std::vector<TovaroKern::Quader> standardRadkaesten(std::int64_t laenge, std::int64_t breite);
// The wheel-arch switch: on replaces every obstacle by the default pair, off removes every obstacle.
Fahrzeug radkaesten(Fahrzeug f, bool an);
// One field of the wheel-arch row, taken into the first obstacle: the arch must end within the load space
// (x + dx ≤ length), the two arches must not touch (2·dy < width) and must stay below the roof (dz < height).
// An accepted entry leaves exactly the two mirrored arches. Without an obstacle the entry is refused.
std::optional<Fahrzeug> radkasten(Fahrzeug f, Radkasten feld, QStringView text, Masseinheit einheit);

} // namespace TovaroApp::FahrzeugFelder
