/*
 * Turns a load's size and `sichtbar` into bounded counts for the stepper and writes back what its
 * controls ask for. The overloads of aus all end in the first one, which keeps gezeigt between 0
 * and anzahl. The free functions build a fresh Regler per call and write only if the control is
 * usable.
 */
#include "TovaroApp/Ansichten/Mitte/Regler.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroApp::Mitte {

Regler Regler::aus(std::int64_t anzahl, std::int64_t sichtbar) {
    Regler r;
    // Raised to 0 first, because clamp needs an upper bound not below its lower one. 40 placements
    // with sichtbar 100 give 40 shown.
    r.anzahl = std::max<std::int64_t>(anzahl, 0);
    r.gezeigt = std::clamp<std::int64_t>(sichtbar, 0, r.anzahl);
    return r;
}

Regler Regler::aus(const TovaroKern::Ladung* ladung, std::int64_t sichtbar) {
    return aus(ladung ? static_cast<std::int64_t>(ladung->platzierungen.size()) : 0, sichtbar);
}

Regler Regler::aus(const Arbeitsstand& stand) {
    return aus(stand.aktuelleLadung(), stand.sichtbar());
}

std::int64_t Regler::geschoben(double wert) const {
    if (std::isnan(wert))
        return gezeigt;
    // Clamped first, so the rounding never meets a value outside the integers.
    return std::llround(std::clamp(wert, 0.0, static_cast<double>(anzahl)));
}

QString Regler::zahl() const {
    return QString::number(gezeigt) + QStringLiteral(" / ") + QString::number(anzahl);
}

QString Regler::zahlBeschriftung() const {
    return QString::number(gezeigt) + QStringLiteral(" von ") + QString::number(anzahl);
}

void zurueck(Arbeitsstand& stand) {
    const Regler r = Regler::aus(stand);
    if (r.zurueckAn())
        stand.setzeSichtbar(r.zurueck());
}

void vor(Arbeitsstand& stand) {
    const Regler r = Regler::aus(stand);
    if (r.vorAn())
        stand.setzeSichtbar(r.vor());
}

void schieben(Arbeitsstand& stand, double wert) {
    const Regler r = Regler::aus(stand);
    if (r.schiebenAn())
        stand.setzeSichtbar(r.geschoben(wert));
}

} // namespace TovaroApp::Mitte
