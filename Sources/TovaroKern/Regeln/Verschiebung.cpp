#include "TovaroKern/Regeln/Verschiebung.hpp"

#include "TovaroKern/Regeln/Achslast.hpp"
#include "TovaroKern/Regeln/Kennzahlen.hpp"
#include "TovaroKern/Regeln/Pruefer.hpp"

#include <algorithm>
#include <optional>

namespace TovaroKern::Achslast {

Ladung verschoben(const Ladung& ladung, std::int64_t um) {
    Ladung neu = ladung;
    for (auto& p : neu.platzierungen)
        p.quader.x += um;
    return neu;
}

std::optional<std::int64_t> verschiebung(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                         const Fahrzeug& fahrzeug, const Regeln& regeln) {
    if (!fahrzeug.achsen || ladung.platzierungen.empty())
        return std::nullopt;
    const Kennzahlen k = Kennzahlen::berechne(ladung, typen, fahrzeug);
    if (!k.schwerpunkt)
        return std::nullopt;
    const double w = k.gewicht, x = k.schwerpunkt->x;
    if (berechne(*fahrzeug.achsen, w, x).inOrdnung())
        return 0;

    // A shift may keep what was wrong before (an overloaded piece stays overloaded, whatever it now carries:
    // a violation is the same when kind, boxes and group agree) but must add nothing new, and it must not
    // leave the checker any axle complaint: its centre sums round slightly differently from x + off, so it
    // has the last word on the axles.
    auto gleicheStelle = [](const Verstoss& p, const Verstoss& q) {
        return p.art == q.art && p.i == q.i && p.j == q.j && p.gruppe == q.gruppe;
    };
    // The findings before the shift are worked out only for an offset that puts the axles in order: most
    // loads have none, and the checker is the costly part.
    std::optional<std::vector<Verstoss>> vorher;
    auto zulaessig = [&](const Verstoss& neu) {
        return neu.art != Verstoss::Art::achslast &&
               std::any_of(vorher->begin(), vorher->end(),
                           [&](const Verstoss& alt) { return gleicheStelle(alt, neu); });
    };

    const std::int64_t raum = fahrzeug.laenge - k.belegteLaenge;
    for (std::int64_t off = 10; off <= raum; off += 10) {
        if (!berechne(*fahrzeug.achsen, w, x + static_cast<double>(off)).inOrdnung())
            continue;
        if (!vorher)
            vorher = Pruefer::pruefe(ladung.platzierungen, typen, fahrzeug, regeln);
        const std::vector<Verstoss> nachher =
            Pruefer::pruefe(verschoben(ladung, off).platzierungen, typen, fahrzeug, regeln);
        if (std::all_of(nachher.begin(), nachher.end(), zulaessig))
            return off;
    }
    return std::nullopt;
}

} // namespace TovaroKern::Achslast
