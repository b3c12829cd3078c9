// Fleet filling: vehicle after vehicle through the load space's greedy placement, and the reason of every
// piece left over; the rebuild of one load.

#include "TovaroKern/Aufbau/Aufbau.hpp"

#include "TovaroKern/Aufbau/Gruende.hpp"
#include "TovaroKern/Laderaum/Laderaum.hpp"

#include <limits>
#include <numeric>

namespace TovaroKern::Aufbau {

namespace {

constexpr std::int64_t unbegrenzt = std::numeric_limits<std::int64_t>::max();

std::int64_t anzahl(const Verbraucht& verbraucht, std::int64_t art) {
    const auto it = verbraucht.find(art);
    return it == verbraucht.end() ? 0 : it->second;
}

// Whether one more load of this kind may be made: below its limit (an absent limit is the largest count).
bool verfuegbar(const Fahrzeug& f, const Verbraucht& verbraucht, std::int64_t art) {
    return anzahl(verbraucht, art) < f.anzahlVerfuegbar.value_or(unbegrenzt);
}

// The fleet filling over type data that every load space reads without a copy.
Ergebnis fuelle(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                const std::vector<std::int64_t>& folge, const Regeln& regeln, std::span<const TypDaten> daten,
                const std::vector<Stueck>& reihenfolge,
                const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& bereitsVerbraucht,
                std::optional<SplitMix64> mischer) {
    Verbraucht verbraucht = bereitsVerbraucht;
    std::vector<std::size_t> offen(reihenfolge.size()), rest;
    std::iota(offen.begin(), offen.end(), std::size_t{0});
    Ergebnis ergebnis;

    for (const std::int64_t v : folge) {
        const Fahrzeug& f = fahrzeuge[static_cast<std::size_t>(v)];
        while (!offen.empty() && static_cast<std::int64_t>(ergebnis.ladungen.size()) < maxFahrzeuge &&
               verfuegbar(f, verbraucht, v)) {
            Laderaum raum(f, regeln, setzregel, daten);
            if (mischer)
                raum.mischer = SplitMix64{mischer->next()};
            rest.clear();
            for (const std::size_t i : offen)
                if (!raum.setze(reihenfolge[i], ausrichtung ? (*ausrichtung)[i] : std::nullopt))
                    rest.push_back(i);
            // A load space that takes nothing ends this kind; the next kind may still take the pieces.
            if (raum.boxen().size() == f.hindernisse.size())
                break;
            ergebnis.ladungen.push_back({v, raum.platzierungen(), setzregel});
            ++verbraucht[v];
            offen.swap(rest);
        }
    }

    // The reason depends on the type and on the final counts only, so it is decided once per type.
    const bool keinePlaetze =
        static_cast<std::int64_t>(ergebnis.ladungen.size()) >= maxFahrzeuge || folge.empty();
    bool nochEinFahrzeug = false;
    for (const std::int64_t v : folge)
        nochEinFahrzeug =
            nochEinFahrzeug || verfuegbar(fahrzeuge[static_cast<std::size_t>(v)], verbraucht, v);
    std::vector<std::optional<Grund>> gruende(typen.size());
    for (const std::size_t i : offen) {
        const Stueck& s = reihenfolge[i];
        auto& grund = gruende[static_cast<std::size_t>(s.typ)];
        if (!grund) {
            grund = grundDerFahrzeuge(typen[static_cast<std::size_t>(s.typ)], fahrzeuge, regeln);
            if (!grund)
                grund = keinePlaetze      ? Grund::keinFahrzeugMehr
                        : nochEinFahrzeug ? Grund::regeln
                                          : Grund::keinFahrzeugMehr;
        }
        ergebnis.nichtLadbar.push_back({s, *grund});
    }
    return ergebnis;
}

} // namespace

Ergebnis planeFuhrpark(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                       const std::vector<std::int64_t>& folge, const Regeln& regeln,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer) {
    const std::vector<TypDaten> daten = typDaten(typen, regeln);
    return fuelle(typen, fahrzeuge, folge, regeln, daten, reihenfolge, ausrichtung, setzregel, maxFahrzeuge,
                  verbraucht, mischer);
}

Ergebnis planeFuhrpark(const Vorbereitung& v, const std::vector<std::int64_t>& folge,
                       const std::vector<Stueck>& reihenfolge,
                       const std::optional<std::vector<std::optional<std::int64_t>>>& ausrichtung,
                       std::int64_t setzregel, std::int64_t maxFahrzeuge, const Verbraucht& verbraucht,
                       std::optional<SplitMix64> mischer) {
    return fuelle(v.typen(), v.fahrzeuge(), folge, v.regeln(), v.typDaten(), reihenfolge, ausrichtung,
                  setzregel, maxFahrzeuge, verbraucht, mischer);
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

std::optional<Ladung> nachbauen(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                const Fahrzeug& fahrzeug, const Regeln& regeln,
                                const std::optional<Stueck>& ohne, const std::vector<Stueck>& dazu) {
    const std::vector<TypDaten> daten = typDaten(typen, regeln);
    const std::int64_t regel = ladung.setzregel.value_or(0);
    Laderaum raum(fahrzeug, regeln, regel, std::span<const TypDaten>(daten));
    for (const Platzierung& p : ladung.platzierungen) {
        if (ohne && p.stueck == *ohne)
            continue;
        // Keep the piece's orientation: the first orientation of its type with the box's sizes, else free.
        const auto& ausr = daten[static_cast<std::size_t>(p.stueck.typ)].ausr;
        std::optional<std::int64_t> index;
        for (std::size_t i = 0; i < ausr.size() && !index; ++i)
            if (ausr[i] == Masse{p.quader.dx, p.quader.dy, p.quader.dz})
                index = static_cast<std::int64_t>(i);
        if (!raum.setze(p.stueck, index))
            return std::nullopt;
    }
    for (const Stueck& s : dazu)
        if (!raum.setze(s, std::nullopt))
            return std::nullopt;
    return Ladung{ladung.fahrzeug, raum.platzierungen(), regel};
}

} // namespace TovaroKern::Aufbau
