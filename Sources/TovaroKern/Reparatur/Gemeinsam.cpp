/*
 * Works out the axle figures of single loads and rules out, without building a load space, sets of
 * pieces that a vehicle cannot hold. The axle functions compute their figures afresh on each call.
 * The minima from bedarfe are indexed by piece type in passtNie, so both must be given the same
 * request.
 */
#include "TovaroKern/Reparatur/Gemeinsam.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Aufbau/Gruende.hpp"
#include "TovaroKern/Aufbau/Schranke.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroKern::Planer::Reparatur {

double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return a ? a->abweichung : 0.0;
}

bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return !a || a->inOrdnung();
}

namespace {

Bedarf bedarfVon(const Pakettyp& typ, const Regeln& regeln) {
    std::optional<Bedarf> b;
    for (const Masse& m : typ.ausrichtungen(regeln.zugabe)) {
        Bedarf d;
        if (m.dx > 0 && m.dy > 0 && m.dz > 0)
            d = {Volumensumme(m.dx) * m.dy * m.dz, Volumensumme(m.dx) * m.dy};
        if (!b)
            b = d;
        // Each minimum is taken on its own, so volume and floor area may come from different
        // orientations.
        b->volumen = std::min(b->volumen, d.volumen), b->flaeche = std::min(b->flaeche, d.flaeche);
    }
    return b.value_or(Bedarf{});
}

} // namespace

std::vector<Bedarf> bedarfe(const Planungsauftrag& auftrag) {
    std::vector<Bedarf> b;
    b.reserve(auftrag.typen.size());
    for (const auto& t : auftrag.typen)
        b.push_back(bedarfVon(t, auftrag.regeln));
    return b;
}

bool passtNie(const std::vector<Stueck>& stuecke, const Fahrzeug& f, const Planungsauftrag& auftrag,
              const std::vector<Bedarf>& bedarf) {
    double gewicht = 0, betrag = 0;
    Volumensumme volumen = 0, boden = 0;
    std::vector<bool> geprueft(auftrag.typen.size(), false);
    for (const Stueck& s : stuecke) {
        const auto t = static_cast<std::size_t>(s.typ);
        const Pakettyp& typ = auftrag.typen[t];
        gewicht += typ.gewicht, betrag += std::abs(typ.gewicht);
        volumen += bedarf[t].volumen;
        if (typ.nurBoden)
            boden += bedarf[t].flaeche;
        // The fit depends on the type alone, so one check serves all its pieces.
        if (!geprueft[t]) {
            geprueft[t] = true;
            bool passt = false;
            for (const Masse& m : typ.ausrichtungen(auftrag.regeln.zugabe))
                passt = passt || (Aufbau::passtInLaderaum(m, f) && Aufbau::passtDurchTuer(m, f));
            if (!passt)
                return true;
        }
    }
    // Pieces weighing 1000 in total get a margin of 0.001: a payload of 999.9995 is not ruled out,
    // one of 999.99 is. The margin sums absolute weights, so negative ones cannot shrink it.
    return gewicht - 1e-6 * betrag > f.nutzlast + 1e-9 || volumen > freiesVolumen(f) ||
           boden > Volumensumme(f.laenge) * f.breite;
}

} // namespace TovaroKern::Planer::Reparatur
