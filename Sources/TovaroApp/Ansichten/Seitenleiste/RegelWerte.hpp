#pragma once

// What the rule editor's steppers show and store. Their labels are plain texts with the unit, not looked up
// for translation. Pure.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstdint>

namespace TovaroApp::RegelWerte {

// The least support share as a whole percentage, rounded half away from zero (0.625 → 63); a share from a
// hand-edited document beyond the 64-bit range saturates, not-a-number gives 0.
std::int64_t auflageProzent(double mindestAuflage);
// The rules with the least support share set from a whole percentage (85 → 0.85).
TovaroKern::Regeln mitAuflageProzent(TovaroKern::Regeln regeln, std::int64_t prozent);

// The stepper labels: "80 %", "10 mm", and the time budget truncated to whole seconds, "10 s"; a time budget
// that is no finite number within the 64-bit range (the test option and the settings take any number) shows
// as "– s".
QString auflageText(double mindestAuflage);
QString zugabeText(std::int64_t zugabe);
QString zeitbudgetText(double sekunden);

} // namespace TovaroApp::RegelWerte
