#pragma once

// A floating-point number written for display and editing: a whole value without a decimal point, any other
// in its shortest decimal form that reads back to the same value, with a point. Absent when the value is no
// finite number or a whole value of magnitude 2^63 or more, which has no whole-number form.

#include <QString>

#include <optional>

namespace TovaroApp {

std::optional<QString> zahlTextOderNichts(double wert);

} // namespace TovaroApp
