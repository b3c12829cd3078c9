#pragma once

// The repair passes as they stood before they were made faster, kept word for word so that a test can check
// that the fast passes give the same plan for every request.

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern::Planer::Orakel {

Ergebnis nachfuellen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
Ergebnis achslastTeilen(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
Ergebnis verkleinern(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);
Ergebnis gleichmaessig(const Ergebnis& ergebnis, const Planungsauftrag& auftrag);

} // namespace TovaroKern::Planer::Orakel
