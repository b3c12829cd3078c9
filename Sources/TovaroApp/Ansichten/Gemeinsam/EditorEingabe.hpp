#pragma once

// Small readers of typed text shared by the editors, next to Format::lies and Format::zahl: blank detection,
// trimming, whole numbers, and lengths and weights within what the model holds (TovaroKern::Grenzen, the
// bounds a document is read with), so that every accepted value can be saved and opened again. A value beyond
// them is refused like text that does not parse. Locale-independent (std::from_chars), pure.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QStringView>

#include <cstdint>
#include <optional>

namespace TovaroApp::EditorEingabe {

// The text without tabs and space separators (blank, no-break space, …) at both ends; line breaks stay, so a
// text holding one is refused by the readers below.
QStringView getrimmt(QStringView text);

// Nothing but such white space: the entry clears an optional value.
bool leer(QStringView text);

// The trimmed text as a decimal whole number: an optional "+" or "-" and digits only, within the signed
// 64-bit range; absent for anything else ("2.5", "1'000", "0x10", "").
std::optional<std::int64_t> ganzzahl(QStringView text);

// A length typed in `einheit` (Format::lies: whole mm, at least 1) of at most Grenzen::maxLaenge.
std::optional<std::int64_t> laenge(QStringView text, Masseinheit einheit);

// A weight in kg (Format::zahl) above 0 and at most Grenzen::maxGewicht.
std::optional<double> gewicht(QStringView text);

} // namespace TovaroApp::EditorEingabe
