/*
 * Hands QML calls on to RegelWerte; the whole percentage becomes a double, the type of a
 * JavaScript number.
 */
#include "TovaroApp/Ansichten/Seitenleiste/RegelEingabeQml.hpp"

#include "TovaroApp/Ansichten/Seitenleiste/RegelWerte.hpp"

namespace TovaroApp {

double RegelEingabeQml::auflageProzent(double mindestAuflage) {
    return static_cast<double>(RegelWerte::auflageProzent(mindestAuflage));
}

QString RegelEingabeQml::zeitbudgetText(double sekunden) {
    return RegelWerte::zeitbudgetText(sekunden);
}

} // namespace TovaroApp
