/*
 * Converts a box given by its faces into centre and extent, and gathers parts into lists. A
 * refused box travels as an empty optional that `dazu` ignores, so callers can nest the two calls
 * without checking.
 */
#include "TovaroApp/Ansichten/Fahrzeugmodell/Szenenteil.hpp"

namespace TovaroApp::Teile {

std::optional<Szenenteil> quader(double x0, double x1, double y0, double y1, double z0, double z1,
                                 QColor farbe, Szenenteil::Licht licht) {
    // Written as "not greater" so that a NaN size is skipped too.
    if (!(x1 - x0 > 0) || !(y1 - y0 > 0) || !(z1 - z0 > 0))
        return std::nullopt;
    Szenenteil t;
    t.mitte = QVector3D(float((x0 + x1) / 2), float((y0 + y1) / 2), float((z0 + z1) / 2));
    t.groesse = QVector3D(float(x1 - x0), float(y1 - y0), float(z1 - z0));
    t.farbe = farbe;
    t.licht = licht;
    return t;
}

void dazu(std::vector<Szenenteil>& teile, std::optional<Szenenteil> teil) {
    if (teil)
        teile.push_back(*teil);
}

} // namespace TovaroApp::Teile
