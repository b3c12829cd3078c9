/*
 * Turns rule values into stepper figures, checking the range before each cast, since casting an
 * unrepresentable double to an integer is undefined.
 */
#include "TovaroApp/Ansichten/Seitenleiste/RegelWerte.hpp"

#include <cmath>
#include <limits>

namespace TovaroApp::RegelWerte {

namespace {

// 2^63, the first double outside the signed 64-bit range.
constexpr double grenze64 = 9223372036854775808.0;

} // namespace

std::int64_t auflageProzent(double mindestAuflage) {
    const double n = std::round(mindestAuflage * 100);
    // Both comparisons below are false for not-a-number, so it must be caught here.
    if (std::isnan(n))
        return 0;
    if (n >= grenze64)
        return std::numeric_limits<std::int64_t>::max();
    if (n < -grenze64)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(n);
}

QString zeitbudgetText(double sekunden) {
    const double s = std::trunc(sekunden);
    // The negated form also catches not-a-number; 10.9 becomes "10 s".
    if (!(s >= -grenze64 && s < grenze64))
        return QStringLiteral("– s");
    return QString::number(static_cast<qlonglong>(s)) + QStringLiteral(" s");
}

} // namespace TovaroApp::RegelWerte
