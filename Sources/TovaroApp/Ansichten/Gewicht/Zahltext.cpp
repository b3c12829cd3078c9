#include "TovaroApp/Ansichten/Gewicht/Zahltext.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <cmath>

namespace TovaroApp {

std::optional<QString> zahlTextOderNichts(double wert) {
    // 2^63 is the first double outside the signed 64-bit range.
    if (!std::isfinite(wert) || !(std::abs(wert) < 9223372036854775808.0))
        return std::nullopt;
    return Format::zahlText(wert);
}

} // namespace TovaroApp
