/*
 * Sends a request either through palletizing or straight to the search, and supplies a default run
 * count and a naive comparison plan built without the search.
 */
#include "TovaroKern/Planer/Planer.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Paletten/Palettierung.hpp"
#include "TovaroKern/Suchlauf/Parallel.hpp"
#include "TovaroKern/Suchlauf/Suchlauf.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace TovaroKern::Planer {

namespace {

// A pallet alone is not enough: without a marked type that has pieces, the request is planned as
// loose cartons.
bool sollPalettieren(const Planungsauftrag& auftrag) {
    return auftrag.palette && std::any_of(auftrag.typen.begin(), auftrag.typen.end(),
                                          [](const Pakettyp& t) { return t.palettieren && t.anzahl > 0; });
}

} // namespace

Planungsbericht plane(const Planungsauftrag& auftrag, const Abbruch* abbruch, Zusatzerzeuger zusatz,
                      const Fortschritt& fortschritt, std::size_t faeden) {
    if (sollPalettieren(auftrag))
        return Palettierung::planeAufPaletten(auftrag, abbruch, fortschritt, faeden);
    return planeOhnePaletten(auftrag, abbruch, std::move(zusatz), fortschritt, faeden);
}

std::int64_t standardLaeufe() {
    // Converted to signed before subtracting, so a count of 0 or 1 still ends at one run.
    return std::max<std::int64_t>(static_cast<std::int64_t>(prozessoren()) - 1, 1);
}

std::optional<Ergebnis> einfach(const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                                const Regeln& regeln, const Abbruch* abbruch) {
    // Works on a copy in the same order, so the caller's types keep their settings and type
    // indices still match `typen`.
    std::vector<Pakettyp> flach = typen;
    for (auto& t : flach) {
        t.drehung = Drehung::keine;
        t.nurBoden = true;
    }
    Halt halt(abbruch);
    auto plan = Aufbau::planeFuhrpark(flach, {fahrzeug}, {0}, regeln, alleStuecke(flach), std::nullopt, 0, 50,
                                      {}, std::nullopt, &halt);
    // Checked only after planning, because a stopped build still returns, possibly with pieces
    // missing.
    if (halt.gestoppt())
        return std::nullopt;
    return plan;
}

} // namespace TovaroKern::Planer
