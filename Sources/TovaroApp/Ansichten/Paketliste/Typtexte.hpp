#pragma once

// The texts the package list shows: one type row, the header count, the summary line and the stop stepper's
// label. Pure; localized pieces (context "Paketliste") joined by fixed separators.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace TovaroApp::Typtexte {

// The row's second line: "120 × 80 × 100 cm · 25 kg" (sizes in `einheit`, the weight of one piece).
QString masseUndGewicht(const TovaroKern::Pakettyp& typ, Masseinheit einheit);

// The row's count: "× 4".
QString anzahl(std::int64_t anzahl);

// The header's count, not translated: "3 · 42"; and what a screen reader says for it: "3 Typen, 42 Stück".
QString kopf(std::size_t typen, std::int64_t stueck);
QString kopfVorgelesen(std::size_t typen, std::int64_t stueck);

// The summary line: "12.5 m³ · 850 kg", the volume with one decimal and a point whatever the locale.
QString summe(double kubikmeter, double kilogramm);

// The stop stepper's label: "Abladestelle 3".
QString abladestelle(std::int64_t stelle);

} // namespace TovaroApp::Typtexte
