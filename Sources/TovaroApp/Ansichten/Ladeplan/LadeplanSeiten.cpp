/*
 * Turns the stored result of a project into page contents, without drawing anything. The loads
 * whose vehicle index resolves are collected first, because their number goes into each overview
 * title. Each of them then yields one overview page, built from a copy without unreadable
 * placements, and after it the list pages, built from the load as stored, so step numbers match
 * the stored positions.
 */
#include "TovaroApp/Ansichten/Ladeplan/LadeplanSeiten.hpp"

#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"

#include <algorithm>

namespace TovaroApp::Ladeplan {

namespace {

// Null for an index outside the list, negative ones included; the pointer stays valid only while
// the list is unchanged.
template <class T> const T* an(const std::vector<T>& liste, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(liste.size()) ? &liste[static_cast<std::size_t>(i)]
                                                                 : nullptr;
}

// The load without the placements whose type the list does not hold; the engine's functions trust the
// indices they are given.
TovaroKern::Ladung lesbar(const TovaroKern::Ladung& ladung, const std::vector<TovaroKern::Pakettyp>& typen) {
    TovaroKern::Ladung ergebnis = ladung;
    std::erase_if(ergebnis.platzierungen, [&](const auto& p) { return an(typen, p.stueck.typ) == nullptr; });
    return ergebnis;
}

} // namespace

std::vector<Seite> seiten(const TovaroKern::Projekt& projekt, Masseinheit einheit, const QString& datum,
                          const std::optional<QString>& datei) {
    std::vector<Seite> seiten;
    if (!projekt.ergebnis)
        return seiten;
    const TovaroKern::Ergebnis& ergebnis = *projekt.ergebnis;
    const auto& typen = ergebnis.typen(projekt.typen);

    // Vehicles are numbered among the printable loads: with three loads, the middle one
    // unresolvable, the titles count 1 of 2 and 2 of 2.
    std::vector<const TovaroKern::Ladung*> ladungen;
    for (const auto& ladung : ergebnis.ladungen)
        if (an(projekt.fahrzeuge, ladung.fahrzeug))
            ladungen.push_back(&ladung);
    const auto n = static_cast<std::int64_t>(ladungen.size());
    const QString datumText = datumZeile(datum, datei);

    for (std::int64_t i = 0; i < n; ++i) {
        const TovaroKern::Ladung& ladung = *ladungen[static_cast<std::size_t>(i)];
        const TovaroKern::Fahrzeug& fahrzeug = *an(projekt.fahrzeuge, ladung.fahrzeug);

        Uebersicht uebersicht;
        uebersicht.ladung = lesbar(ladung, typen);
        uebersicht.fahrzeug = fahrzeug;
        const auto kz = TovaroKern::Kennzahlen::berechne(uebersicht.ladung, typen, fahrzeug);
        uebersicht.titel = uebersichtTitel(i + 1, n, fahrzeug.name);
        uebersicht.kennzahlen = kennzahlenZeile(kz);
        uebersicht.datum = datumText;
        if (const auto achslasten = achslastenFuer(fahrzeug, kz))
            uebersicht.achsen = achsZeile(*achslasten);
        seiten.emplace_back(std::move(uebersicht));

        // With 41 placements, s = 0 covers steps 1 to 40 and s = 40 gives bis = min(80, 41) = 41,
        // a second page with one line. A load without placements gets its overview page only.
        const auto m = static_cast<std::int64_t>(ladung.platzierungen.size());
        for (std::int64_t s = 0; s < m; s += zeilenJeSeite) {
            const std::int64_t bis = std::min<std::int64_t>(s + zeilenJeSeite, m);
            Liste liste;
            liste.titel = listenTitel(i + 1, s + 1, bis);
            for (std::int64_t k = s; k < bis; ++k)
                liste.zeilen.append(reihenfolgeZeile(k, ladung.platzierungen[static_cast<std::size_t>(k)],
                                                     typen, ergebnis, einheit));
            seiten.emplace_back(std::move(liste));
        }
    }
    return seiten;
}

} // namespace TovaroApp::Ladeplan
