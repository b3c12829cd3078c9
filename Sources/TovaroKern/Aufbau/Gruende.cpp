/*
 * Compares a type's weight and orientations with each vehicle's payload, load space and door,
 * whatever else is loaded. Both type tests use the same three predicates but combine them
 * differently: grundsaetzlichLadbar needs one vehicle to pass everything, while grundDerFahrzeuge
 * lets different vehicles clear different criteria. A type without a reason here can therefore
 * still fail grundsaetzlichLadbar.
 */
#include "TovaroKern/Aufbau/Gruende.hpp"

namespace TovaroKern::Aufbau {

namespace {
// Weights are compared against a payload with a tolerance, so a piece of exactly the payload fits.
constexpr double gewichtsToleranz = 1e-9;

bool traegt(const Fahrzeug& f, const Pakettyp& t) {
    return t.gewicht <= f.nutzlast + gewichtsToleranz;
}
} // namespace

bool passtInLaderaum(const Masse& m, const Fahrzeug& f) {
    return m.dx <= f.laenge && m.dy <= f.breite && m.dz <= f.hoehe;
}

bool passtDurchTuer(const Masse& m, const Fahrzeug& f) {
    if (f.tuerHoehe && m.dz > *f.tuerHoehe)
        return false;
    if (!f.tuerBreite)
        return true;
    const std::int64_t b = *f.tuerBreite;
    // The width limits the extent that lies across the opening: with a width of 100, an
    // orientation of dx 120 and dy 80 passes at the rear (80) but not at the side (120).
    switch (f.zugang) {
    case Zugang::hinten:
        return m.dy <= b;
    case Zugang::seite:
        return m.dx <= b;
    case Zugang::beide:
        return m.dy <= b || m.dx <= b;
    }
    return false;
}

bool grundsaetzlichLadbar(const Pakettyp& typ, const std::vector<Fahrzeug>& fahrzeuge, const Regeln& regeln) {
    const auto ausr = typ.ausrichtungen(regeln.zugabe);
    for (const auto& f : fahrzeuge) {
        if (!traegt(f, typ))
            continue;
        for (const auto& m : ausr)
            if (passtInLaderaum(m, f) && passtDurchTuer(m, f))
                return true;
    }
    return false;
}

std::optional<Grund> grundDerFahrzeuge(const Pakettyp& typ, const std::vector<Fahrzeug>& fahrzeuge,
                                       const Regeln& regeln) {
    const auto ausr = typ.ausrichtungen(regeln.zugabe);
    bool schwer = true, gross = true, tuer = true;
    for (const auto& f : fahrzeuge) {
        if (traegt(f, typ))
            schwer = false;
        for (const auto& m : ausr) {
            if (!passtInLaderaum(m, f))
                continue;
            gross = false;
            if (passtDurchTuer(m, f))
                tuer = false;
        }
    }
    // The order decides when several flags remain: with an empty vehicle list all three stay true
    // and the answer is zuSchwer.
    if (schwer)
        return Grund::zuSchwer;
    if (gross)
        return Grund::zuGross;
    if (tuer)
        return Grund::passtNichtDurchTuer;
    return std::nullopt;
}

} // namespace TovaroKern::Aufbau
