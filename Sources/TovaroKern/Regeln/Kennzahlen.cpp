/*
 * Adds up volume, weight and weight-times-centre in one pass over the placements, then derives the
 * load's shares, centre of gravity and used length from those sums.
 */
#include "TovaroKern/Regeln/Kennzahlen.hpp"

#include <algorithm>

namespace TovaroKern {

Kennzahlen Kennzahlen::berechne(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug) {
    Volumensumme volumen = 0;
    std::int64_t ende = 0;
    double w = 0, sx = 0, sy = 0, sz = 0;
    for (const auto& p : ladung.platzierungen) {
        const Quader& q = p.quader;
        const double g = typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
        volumen += q.volumen();
        // Measured from x = 0, not from the first box: a single box at x 200 with dx 800 gives
        // 1000.
        ende = std::max(ende, q.x + q.dx);
        w += g;
        sx += g * (static_cast<double>(q.x) + static_cast<double>(q.dx) * 0.5);
        sy += g * (static_cast<double>(q.y) + static_cast<double>(q.dy) * 0.5);
        sz += g * (static_cast<double>(q.z) + static_cast<double>(q.dz) * 0.5);
    }
    Kennzahlen k;
    k.stueckzahl = static_cast<std::int64_t>(ladung.platzierungen.size());
    const std::int64_t raum = fahrzeug.volumen();
    // A space below 1 mm³ reports a share of 0 instead of dividing by zero.
    k.volumenAnteil = raum < 1 ? 0.0 : static_cast<double>(volumen) / static_cast<double>(raum);
    k.gewicht = w;
    k.gewichtAnteil = fahrzeug.nutzlast > 0 ? w / fahrzeug.nutzlast : 0.0;
    if (w > 0)
        k.schwerpunkt = Schwerpunkt{sx / w, sy / w, sz / w};
    k.belegteLaenge = ende;
    return k;
}

} // namespace TovaroKern
