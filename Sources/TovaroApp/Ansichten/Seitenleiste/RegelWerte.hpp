#pragma once

// What the rule editor's steppers show, where JavaScript would round or print differently. Their labels are
// plain texts with the unit, not looked up for translation. Pure.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstdint>

namespace TovaroApp::RegelWerte {

// The least support share as a whole percentage, rounded half away from zero (0.625 → 63); a share from a
// hand-edited document beyond the 64-bit range saturates, not-a-number gives 0.
std::int64_t auflageProzent(double mindestAuflage);

// The time budget's stepper label: truncated to whole seconds, "10 s"; a time budget that is no finite number
// within the 64-bit range (the test option and the settings take any number) shows as "– s".
QString zeitbudgetText(double sekunden);

} // namespace TovaroApp::RegelWerte
