#pragma once

// What the what-is-missing panel shows: whether it is there at all, which of its four states the analysis
// area is in, the line naming what rides in the last vehicle, and one line per relaxation found.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <optional>
#include <vector>

namespace TovaroApp::WasFehlt {

// Shown only after a finished run that is not proven optimal, outside the comparison, with a stored result
// that needs more loads than the lower bound.
bool sichtbar(const Anzeige* anzeige, bool laeuft, bool vergleich, const TovaroKern::Ergebnis* gespeichert);

// The analysis area: the progress indicator while it runs, the button before it ran, the "nothing found"
// text, or the list of relaxations.
enum class Bereich { laeuft, knopf, keine, liste };
Bereich bereich(bool lockerungLaeuft, const std::optional<std::vector<TovaroKern::Lockerung>>& lockerungen);

// "Im letzten Fahrzeug: 2 × A, 1 × B": the pieces of the stored result's last load by type, in ascending type
// index, named from `typen` (the list the stored placements refer to); a type outside it is left out. Empty
// when the result has no load.
QString letztesFahrzeug(const TovaroKern::Ergebnis& gespeichert,
                        const std::vector<TovaroKern::Pakettyp>& typen);

// The line of one relaxation; the type is named from the project's own list, an index outside it giving an
// empty name.
QString text(const TovaroKern::Lockerung& lockerung, const std::vector<TovaroKern::Pakettyp>& projektTypen);

} // namespace TovaroApp::WasFehlt
