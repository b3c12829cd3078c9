/*
 * Rebuilds loads with a piece left out or added, and spares placements by keeping load spaces
 * between calls. One shared space serves whole rebuilds and the final step of ohneStelle, a row of
 * staged spaces holds growing beginnings of one load, and each place in the plan can have its own
 * space for offered pieces. A kept space counts only while the load noted beside it equals the
 * load passed in, so callers need not announce changes.
 */
#include "TovaroKern/Reparatur/Nachbauten.hpp"

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Reparatur/Gemeinsam.hpp"

#include <algorithm>

namespace TovaroKern::Planer::Reparatur {

// The request is held by reference and must outlive this object.
Nachbauten::Nachbauten(const Planungsauftrag& auftrag)
    : auftrag_(auftrag), daten_(typDaten(auftrag.typen, auftrag.regeln)) {}

Laderaum& Nachbauten::raumFuer(std::unique_ptr<Laderaum>& raum, const Ladung& ladung) {
    const Fahrzeug& f = fahrzeugVon(ladung, auftrag_);
    const std::int64_t regel = ladung.setzregel.value_or(0);
    if (raum)
        raum->beginne(f, auftrag_.regeln, regel, daten_);
    else
        raum = std::make_unique<Laderaum>(f, auftrag_.regeln, regel, std::span<const TypDaten>(daten_));
    return *raum;
}

Ladung Nachbauten::geladen(const Ladung& alt, const Laderaum& raum) {
    return Ladung{alt.fahrzeug, raum.platzierungen(), raum.setzregel()};
}

std::optional<Ladung> Nachbauten::nachbau(const Ladung& ladung, const std::optional<Stueck>& ohne,
                                          const std::optional<Stueck>& dazu, Halt* halt) {
    Laderaum& raum = raumFuer(raum_, ladung);
    // The count is compared with all placements, so the left-out piece counts as dealt with; a
    // smaller count means a piece found no place or the stop came.
    if (Aufbau::setzeWieder(raum, daten_, ladung.platzierungen, ohne, halt) < ladung.platzierungen.size())
        return std::nullopt;
    if (dazu && ((halt && halt->erreicht()) || !raum.setze(*dazu, std::nullopt)))
        return std::nullopt;
    return geladen(ladung, raum);
}

std::optional<Ladung> Nachbauten::ohne(const Ladung& ladung, const Stueck& ohne, bool gebaut, Halt* halt) {
    const auto& p = ladung.platzierungen;
    // The shortcut needs the piece listed once only: a rebuild leaves out every listing, while
    // cutting off the end removes just one.
    const bool letztes =
        !p.empty() && p.back().stueck == ohne &&
        std::none_of(p.begin(), p.end() - 1, [&](const Platzierung& q) { return q.stueck == ohne; });
    if (gebaut && letztes)
        return Ladung{ladung.fahrzeug, {p.begin(), p.end() - 1}, ladung.setzregel.value_or(0)};
    return nachbau(ladung, ohne, std::nullopt, halt);
}

std::optional<Ladung> Nachbauten::ohneStelle(const Ladung& ladung, std::size_t stelle, bool gebaut,
                                             std::size_t ab, Halt* halt) {
    const auto& p = ladung.platzierungen;
    const Stueck s = p[stelle].stueck;
    // A piece listed twice is left out everywhere, its first listing perhaps before `ab`: rebuilt whole.
    const bool einmal =
        std::count_if(p.begin(), p.end(), [&](const Platzierung& q) { return q.stueck == s; }) == 1;
    if (!einmal || stelle < ab || (gebaut && stelle + 1 == p.size()))
        return ohne(ladung, s, gebaut, halt);

    Stufen& st = stufen_;
    // Another load or another start makes all stages worthless. Setting fertig to 0 discards their
    // contents but keeps the spaces for reuse.
    if (st.fuer != ladung || st.ab != ab) {
        st.fuer = ladung, st.ab = ab, st.fertig = 0;
        st.scheitert.reset();
    }
    // The stages up to the one below `stelle`, each copied from the one before and set with its placements;
    // none beyond a placement that found no place.
    const std::size_t stufe = (stelle - ab) / Stufen::schritt;
    // With ab 4 and stelle 21, stufe is 17 / 8 = 2: the stages hold the placements before 4, 12
    // and 20, and the rebuild copies the last, then sets from 20 on, skipping 21. A later call for
    // 19 finds stage 1 ready and sets from 12 on.
    while (st.fertig <= stufe && !(st.scheitert && *st.scheitert < ab + st.fertig * Stufen::schritt)) {
        if (st.raeume.size() <= st.fertig)
            st.raeume.emplace_back();
        Laderaum& raum = raumFuer(st.raeume[st.fertig], ladung);
        std::size_t von = 0;
        if (st.fertig > 0) {
            raum.kopiere(*st.raeume[st.fertig - 1]);
            von = ab + (st.fertig - 1) * Stufen::schritt;
        }
        const std::size_t bis = ab + st.fertig * Stufen::schritt;
        const std::size_t gesetzt =
            Aufbau::setzeWieder(raum, daten_, std::span(p).subspan(von, bis - von), std::nullopt, halt);
        // Checked before the count, or a stop would be noted as a placement that found no place.
        // The unfinished stage is not counted in fertig, so the next call starts it anew.
        if (halt && halt->gestoppt())
            return std::nullopt;
        if (gesetzt < bis - von) {
            st.scheitert = von + gesetzt;
            break;
        }
        ++st.fertig;
    }
    // A placement before `stelle` that found no place is set alike in this rebuild and fails alike.
    if (st.scheitert && *st.scheitert < stelle)
        return std::nullopt;
    // At least one stage stands here: had stage 0 failed, scheitert would lie below ab and the
    // check above would have returned.
    const std::size_t von = ab + std::min(stufe, st.fertig - 1) * Stufen::schritt;
    if (!raum_)
        raum_ = std::make_unique<Laderaum>(fahrzeugVon(ladung, auftrag_), auftrag_.regeln, 0,
                                           std::span<const TypDaten>(daten_));
    raum_->kopiere(*st.raeume[std::min(stufe, st.fertig - 1)]);
    const auto rest = std::span(p).subspan(von);
    if (Aufbau::setzeWieder(*raum_, daten_, rest, s, halt) < rest.size())
        return std::nullopt;
    return geladen(ladung, *raum_);
}

std::optional<Ladung> Nachbauten::mit(std::size_t platz, const Ladung& ladung, const Stueck& dazu,
                                      Halt* halt) {
    if (plaetze_.size() <= platz)
        plaetze_.resize(platz + 1);
    Stand& st = plaetze_[platz];
    if (!st.angeboten) {
        st.angeboten = true;
        return nachbau(ladung, std::nullopt, dazu, halt);
    }
    if (st.fuer != ladung) {
        // Cleared before the space is refilled, so that a stop midway cannot leave the old load
        // noted for a half-filled space.
        st.fuer.reset();
        Laderaum& raum = raumFuer(st.raum, ladung);
        const bool traegt = Aufbau::setzeWieder(raum, daten_, ladung.platzierungen, std::nullopt, halt) ==
                            ladung.platzierungen.size();
        if (halt && halt->gestoppt())
            return std::nullopt; // cut short: it stands for no load
        // The load is noted even when its own pieces did not all fit, so further offers fail at
        // once without another rebuild.
        st.fuer = ladung, st.traegt = traegt;
    }
    // A rebuild whose own pieces find no place fails whatever is added.
    if (!st.traegt || (halt && halt->erreicht()) || !st.raum->setze(dazu, std::nullopt))
        return std::nullopt;
    // The space now holds the added piece. If the caller keeps the new load, the next offer
    // continues from here; if it rejects it, say over its axles, the next offer brings the old
    // load, the comparison fails and the space is rebuilt.
    st.fuer = geladen(ladung, *st.raum);
    return st.fuer;
}

void Nachbauten::vergiss(std::size_t platz) {
    // Resetting the entry frees its space and clears angeboten, so a later offer at this place
    // counts as the first again.
    if (platz < plaetze_.size())
        plaetze_[platz] = {};
}

} // namespace TovaroKern::Planer::Reparatur
