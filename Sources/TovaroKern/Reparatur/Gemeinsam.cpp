#include "TovaroKern/Reparatur/Gemeinsam.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Aufbau/Gruende.hpp"
#include "TovaroKern/Aufbau/Schranke.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroKern::Planer::Reparatur {

std::optional<Ladung> nachbau(const Ladung& ladung, const Planungsauftrag& auftrag,
                              const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu,
                              Halt* halt) {
    return Aufbau::nachbauen(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag), auftrag.regeln, ohne, dazu,
                             halt);
}

double abweichung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return a ? a->abweichung : 0.0;
}

bool achsenInOrdnung(const Ladung& ladung, const Planungsauftrag& auftrag) {
    const auto a = Achslast::berechne(ladung, auftrag.typen, fahrzeugVon(ladung, auftrag));
    return !a || a->inOrdnung();
}

std::vector<std::vector<Masse>> ausrichtungenAller(const Planungsauftrag& auftrag) {
    std::vector<std::vector<Masse>> a;
    a.reserve(auftrag.typen.size());
    for (const auto& t : auftrag.typen)
        a.push_back(t.ausrichtungen(auftrag.regeln.zugabe));
    return a;
}

bool festGesetzt(const Ladung& ladung, const std::vector<std::vector<Masse>>& ausrichtungen,
                 const std::optional<Stueck>& ohne) {
    return std::all_of(ladung.platzierungen.begin(), ladung.platzierungen.end(), [&](const Platzierung& p) {
        const auto& a = ausrichtungen[static_cast<std::size_t>(p.stueck.typ)];
        return (ohne && p.stueck == *ohne) ||
               std::find(a.begin(), a.end(), Masse{p.quader.dx, p.quader.dy, p.quader.dz}) != a.end();
    });
}

std::optional<Ladung> nachbauOhne(const Ladung& ladung, const Planungsauftrag& auftrag, const Stueck& ohne,
                                  bool ausNachbau, Halt* halt) {
    const auto& p = ladung.platzierungen;
    const bool letztes =
        !p.empty() && p.back().stueck == ohne &&
        std::none_of(p.begin(), p.end() - 1, [&](const Platzierung& q) { return q.stueck == ohne; });
    if (ausNachbau && letztes && ladung.setzregel)
        return Ladung{ladung.fahrzeug, {p.begin(), p.end() - 1}, ladung.setzregel};
    return nachbau(ladung, auftrag, ohne, {}, halt);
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
        if (!geprueft[t]) {
            geprueft[t] = true;
            bool passt = false;
            for (const Masse& m : typ.ausrichtungen(auftrag.regeln.zugabe))
                passt = passt || (Aufbau::passtInLaderaum(m, f) && Aufbau::passtDurchTuer(m, f));
            if (!passt)
                return true;
        }
    }
    return gewicht - 1e-6 * betrag > f.nutzlast + 1e-9 || volumen > freiesVolumen(f) ||
           boden > Volumensumme(f.laenge) * f.breite;
}

} // namespace TovaroKern::Planer::Reparatur
