#pragma once

// The rows of the legal-profile sheet: a value with its unit, and the line naming its source, its status and
// when it was read. The profile's own texts are shown as they stand.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

namespace TovaroApp::RechtsprofilAnsicht {

// The value text: "–" without a number; a share ("Anteil") as its whole percent, cut toward zero ("25 %");
// any other value as a number, a blank and its unit ("40000 kg"). A value that has no such form (not finite,
// or beyond the whole numbers) shows "–" as well.
QString wertText(const TovaroKern::Rechtsprofil::Wert& wert);

// "source · status" and, when it was read, " · gelesen date".
QString quelleText(const TovaroKern::Rechtsprofil::Wert& wert);

// The source line is orange for every value not taken from the wording of the law.
bool unsicher(const TovaroKern::Rechtsprofil::Wert& wert);

} // namespace TovaroApp::RechtsprofilAnsicht
