// Fleet filling: vehicle after vehicle through the load space's greedy placement, and the reason of every
// piece left over; the rebuild of one load.

#include "TovaroKern/Aufbau/Aufbau.hpp"

#include "TovaroKern/Aufbau/Gruende.hpp"
#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace TovaroKern::Aufbau {

namespace {

constexpr std::int64_t unbegrenzt = std::numeric_limits<std::int64_t>::max();

// Whether one more load of kind `art` may be made: below its limit (an absent limit is the largest count).
bool verfuegbar(const Fahrzeug& f, const std::vector<std::int64_t>& verbraucht, std::int64_t art) {
    return verbraucht[static_cast<std::size_t>(art)] < f.anzahlVerfuegbar.value_or(unbegrenzt);
}

// The next load of `ergebnis`, in the storage of a load it held before when there is one.
Ladung& neueLadung(Ergebnis& ergebnis, std::size_t gemacht, Werkbank& w) {
    if (gemacht < ergebnis.ladungen.size())
        return ergebnis.ladungen[gemacht];
    if (w.ersatz.empty())
        return ergebnis.ladungen.emplace_back();
    ergebnis.ladungen.push_back(std::move(w.ersatz.back()));
    w.ersatz.pop_back();
    return ergebnis.ladungen.back();
}

// The fleet filling over type data that every load space reads without a copy, into `ergebnis` with the
// lists of `w`; false when `halt` stopped it before its end.
bool fuelle(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
            const std::vector<std::int64_t>& folge, const Regeln& regeln, std::span<const TypDaten> daten,
            const std::vector<Stueck>& reihenfolge,
            const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
            std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& bereitsVerbraucht,
            std::optional<SplitMix64> mischer, Werkbank& w, Ergebnis& ergebnis, Halt* halt) {
    // Loads in use per kind: kinds outside the vehicle list are never asked for.
    w.verbraucht.assign(fahrzeuge.size(), 0);
    for (const auto& [art, anzahl] : bereitsVerbraucht)
        if (art >= 0 && art < static_cast<std::int64_t>(fahrzeuge.size()))
            w.verbraucht[static_cast<std::size_t>(art)] = anzahl;
    w.offen.resize(reihenfolge.size());
    std::iota(w.offen.begin(), w.offen.end(), std::size_t{0});
    std::size_t gemacht = 0;

    for (const std::int64_t v : folge) {
        const Fahrzeug& f = fahrzeuge[static_cast<std::size_t>(v)];
        while (!w.offen.empty() && static_cast<std::int64_t>(gemacht) < maxFahrzeuge &&
               verfuegbar(f, w.verbraucht, v)) {
            if (w.raum)
                w.raum->beginne(f, regeln, setzregel, daten);
            else
                w.raum.emplace(f, regeln, setzregel, daten);
            Laderaum& raum = *w.raum;
            if (mischer)
                raum.mischer = SplitMix64{mischer->next()};
            w.rest.clear();
            for (const std::size_t i : w.offen) {
                // A load space is offered every open piece, so one filling of a large request makes many
                // times as many placements as it has pieces: the stop is heard at each of them.
                if (halt && halt->erreicht())
                    return false;
                if (!raum.setze(reihenfolge[i], ausrichtung ? (*ausrichtung)[i] : std::nullopt))
                    w.rest.push_back(i);
            }
            // A load space that takes nothing ends this kind; the next kind may still take the pieces.
            const std::size_t hindernisse = f.hindernisse.size();
            if (raum.boxen().size() == hindernisse)
                break;
            Ladung& ladung = neueLadung(ergebnis, gemacht++, w);
            ladung.fahrzeug = v;
            ladung.setzregel = setzregel;
            ladung.platzierungen.clear();
            for (std::size_t i = hindernisse; i < raum.boxen().size(); ++i)
                ladung.platzierungen.push_back({raum.stueck()[i], raum.boxen()[i]});
            ++w.verbraucht[static_cast<std::size_t>(v)];
            w.offen.swap(w.rest);
        }
    }
    while (ergebnis.ladungen.size() > gemacht) { // loads of an earlier filling: kept for later ones
        w.ersatz.push_back(std::move(ergebnis.ladungen.back()));
        ergebnis.ladungen.pop_back();
    }

    // The reason depends on the type and on the final counts only, so it is decided once per type.
    const bool keinePlaetze = static_cast<std::int64_t>(gemacht) >= maxFahrzeuge || folge.empty();
    bool nochEinFahrzeug = false;
    for (const std::int64_t v : folge)
        nochEinFahrzeug =
            nochEinFahrzeug || verfuegbar(fahrzeuge[static_cast<std::size_t>(v)], w.verbraucht, v);
    w.gruende.assign(typen.size(), std::nullopt);
    ergebnis.nichtLadbar.clear();
    for (const std::size_t i : w.offen) {
        const Stueck& s = reihenfolge[i];
        auto& grund = w.gruende[static_cast<std::size_t>(s.typ)];
        if (!grund) {
            grund = grundDerFahrzeuge(typen[static_cast<std::size_t>(s.typ)], fahrzeuge, regeln);
            if (!grund)
                grund = keinePlaetze      ? Grund::keinFahrzeugMehr
                        : nochEinFahrzeug ? Grund::regeln
                                          : Grund::keinFahrzeugMehr;
        }
        ergebnis.nichtLadbar.push_back({s, *grund});
    }
    ergebnis.ladeTypen.reset();
    ergebnis.paletten.reset();
    return true;
}

} // namespace

Ergebnis planeFuhrpark(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                       const std::vector<std::int64_t>& folge, const Regeln& regeln,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer, Halt* halt) {
    const std::vector<TypDaten> daten = typDaten(typen, regeln);
    Werkbank w;
    Ergebnis e;
    fuelle(typen, fahrzeuge, folge, regeln, daten, reihenfolge, ausrichtung, setzregel, maxFahrzeuge,
           verbraucht, mischer, w, e, halt);
    return e;
}

Ergebnis planeFuhrpark(const Vorbereitung& v, const std::vector<std::int64_t>& folge,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer) {
    Werkbank w;
    Ergebnis e;
    fuelle(v.typen(), v.fahrzeuge(), folge, v.regeln(), v.typDaten(), reihenfolge, ausrichtung, setzregel,
           maxFahrzeuge, verbraucht, mischer, w, e, nullptr);
    return e;
}

bool planeFuhrpark(const Vorbereitung& v, const std::vector<std::int64_t>& folge,
                   const std::vector<Stueck>& reihenfolge,
                   const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                   std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                   Werkbank& werkbank, Ergebnis& ergebnis, Halt* halt) {
    return fuelle(v.typen(), v.fahrzeuge(), folge, v.regeln(), v.typDaten(), reihenfolge, ausrichtung,
                  setzregel, maxFahrzeuge, verbraucht, std::nullopt, werkbank, ergebnis, halt);
}

Ergebnis plane(const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug, std::int64_t fahrzeugIndex,
               const Regeln& regeln, const std::vector<Stueck>& reihenfolge,
               const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
               std::int64_t setzregel, std::int64_t maxFahrzeuge, std::optional<SplitMix64> mischer) {
    Ergebnis e = planeFuhrpark(typen, {fahrzeug}, {0}, regeln, reihenfolge, ausrichtung, setzregel,
                               maxFahrzeuge, {}, mischer);
    for (Ladung& l : e.ladungen)
        l.fahrzeug = fahrzeugIndex;
    return e;
}

std::size_t setzeWieder(Laderaum& raum, std::span<const TypDaten> daten,
                        std::span<const Platzierung> platzierungen, const std::optional<Stueck>& ohne,
                        Halt* halt) {
    for (std::size_t i = 0; i < platzierungen.size(); ++i) {
        const Platzierung& p = platzierungen[i];
        if (ohne && p.stueck == *ohne)
            continue;
        const auto& ausr = daten[static_cast<std::size_t>(p.stueck.typ)].ausr;
        const auto a = std::find(ausr.begin(), ausr.end(), Masse{p.quader.dx, p.quader.dy, p.quader.dz});
        const auto index = a == ausr.end() ? std::nullopt : std::optional<std::int64_t>(a - ausr.begin());
        if ((halt && halt->erreicht()) || !raum.setze(p.stueck, index))
            return i;
    }
    return platzierungen.size();
}

std::optional<Ladung> nachbauen(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug, const Regeln& regeln,
                                const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu,
                                Halt* halt) {
    const std::vector<TypDaten> daten = typDaten(typen, regeln);
    const std::int64_t regel = ladung.setzregel.value_or(0);
    Laderaum raum(fahrzeug, regeln, regel, std::span<const TypDaten>(daten));
    if (setzeWieder(raum, daten, ladung.platzierungen, ohne, halt) < ladung.platzierungen.size())
        return std::nullopt;
    for (const Stueck& s : dazu)
        if ((halt && halt->erreicht()) || !raum.setze(s, std::nullopt))
            return std::nullopt;
    return Ladung{ladung.fahrzeug, raum.platzierungen(), regel};
}

} // namespace TovaroKern::Aufbau
