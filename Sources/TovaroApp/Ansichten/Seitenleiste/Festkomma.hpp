#pragma once

// Numbers in the fixed-point form of printf's "%.Nf", with a point whatever the locale: the sidebar's figures
// (shares, metres, francs) are written that way in every language.

#include <QString>

namespace TovaroApp {

// `wert` with `stellen` decimals, rounded as printf rounds (the exact binary value, ties to even); "nan" and
// "inf" for the values that are no number.
QString festkomma(double wert, int stellen);

// The same with an explicit sign, as "%+.Nf": "+12", "-40", "+0"; a negative zero keeps its "-".
QString festkommaMitVorzeichen(double wert, int stellen);

} // namespace TovaroApp
