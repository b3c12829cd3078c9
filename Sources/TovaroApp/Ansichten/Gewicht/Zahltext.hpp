#pragma once

// A number as the fields and the legal-profile sheet write it (Format::zahlText), or nothing when it has no
// such form: a value that is no finite number, or a whole value of magnitude 2^63 or more, which the
// whole-number form cannot hold. The fee fields refuse such input and the sheet shows "–" for it.

#include <QString>

#include <optional>

namespace TovaroApp {

std::optional<QString> zahlTextOderNichts(double wert);

} // namespace TovaroApp
