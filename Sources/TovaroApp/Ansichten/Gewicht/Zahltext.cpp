#include "TovaroApp/Ansichten/Gewicht/Zahltext.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace TovaroApp {

std::optional<QString> zahlTextOderNichts(double wert) {
    if (!std::isfinite(wert))
        return std::nullopt;
    if (std::round(wert) == wert) {
        // 2^63 is the first double outside the signed 64-bit range.
        if (!(std::abs(wert) < 9223372036854775808.0))
            return std::nullopt;
        return QString::number(static_cast<std::int64_t>(wert));
    }
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

} // namespace TovaroApp
