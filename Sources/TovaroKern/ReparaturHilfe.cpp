/*
 * Forwards a load to the load space or the axle calculation, taking types, rules and the load's
 * vehicle from the request.
 */
#include "TovaroKern/ReparaturHilfe.hpp"

#include "TovaroKern/Aufbau.hpp"

namespace TovaroKern::Planer::Reparatur {

std::optional<Ladung> nachbau(const Ladung& ladung, const Planungsauftrag& auftrag,
                              const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu) {
    return Aufbau::nachbauen(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag), auftrag.regeln, ohne, dazu);
}

double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    // When the old vehicle has no axle data, `verkleinern` compares against 0, so a new load with
    // any deviation is refused.
    return a ? a->abweichung : 0.0;
}

bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    // The empty case must be tested first, since `a` is dereferenced after it.
    return !a || a->inOrdnung();
}

} // namespace TovaroKern::Planer::Reparatur
