#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <algorithm>

namespace TovaroApp {

namespace {

// The centre of gravity of a load, none when it weighs nothing or names a type outside `typen` (the key
// figures would read outside the list).
std::optional<TovaroKern::Schwerpunkt> schwerpunktVon(const TovaroKern::Ladung& ladung,
                                                      const std::vector<TovaroKern::Pakettyp>& typen,
                                                      const TovaroKern::Fahrzeug& fahrzeug) {
    const auto n = static_cast<std::int64_t>(typen.size());
    const bool lesbar = std::all_of(ladung.platzierungen.begin(), ladung.platzierungen.end(),
                                    [n](const auto& p) { return p.stueck.typ >= 0 && p.stueck.typ < n; });
    if (!lesbar)
        return std::nullopt;
    return TovaroKern::Kennzahlen::berechne(ladung, typen, fahrzeug).schwerpunkt;
}

int alsQmlZahl(std::int64_t wert) {
    return wert < 0 || wert > std::numeric_limits<int>::max() ? -1 : static_cast<int>(wert);
}

} // namespace

Laderaum3D Laderaum3D::ausArbeitsstand(const Arbeitsstand& stand) {
    Laderaum3D bild;
    bild.fahrzeug = stand.aktuellesFahrzeug();
    bild.blick = stand.blick();
    bild.blickZaehler = stand.blickZaehler();
    if (const auto* ladung = stand.aktuelleLadung())
        bild.ladung = *ladung;
    bild.typen = stand.ladeTypen();
    bild.farben = Farbpalette::typfarben(stand.projekt().typen, stand.ergebnis());
    bild.sichtbar = stand.sichtbar();
    bild.farbmodus = stand.farbmodus();
    bild.auswahl = stand.gewaehlteKiste();
    // The marker stands for the whole load, so it shows only while every piece is shown.
    if (bild.ladung && bild.sichtbar >= static_cast<std::int64_t>(bild.ladung->platzierungen.size()))
        bild.schwerpunkt = schwerpunktVon(*bild.ladung, bild.typen, bild.fahrzeug);
    bild.zugabe = stand.projekt().regeln.zugabe;
    const auto rot = stand.kistenMitVerstoss();
    bild.rot = std::set<std::int64_t>(rot.begin(), rot.end());
    bild.mitFahrzeug = true;
    bild.schwenken = stand.schwenken();
    return bild;
}

Laderaum3D Laderaum3D::fuerPalette(const TovaroKern::GepacktePalette& palette,
                                   const std::vector<TovaroKern::Pakettyp>& projektTypen,
                                   std::optional<std::int64_t> auswahl) {
    Laderaum3D bild;
    bild.fahrzeug = palette.palette.alsLaderaum();
    bild.ladung = TovaroKern::Ladung{0, palette.platzierungen, std::nullopt};
    bild.typen = projektTypen;
    bild.farbmodus = Farbmodus::typ;
    bild.auswahl = auswahl;
    bild.palettenBoden = palette.palette.eigenhoehe;
    return bild;
}

Laderaum3D Laderaum3D::fuerLadeplan(const Arbeitsstand& stand, const TovaroKern::Ladung& ladung,
                                    const TovaroKern::Fahrzeug& fahrzeug) {
    Laderaum3D bild;
    bild.fahrzeug = fahrzeug;
    bild.ladung = ladung;
    // The plan prints the stored result, so its pieces index the stored result's types, whatever result
    // the views happen to show (the naive comparison plan has types of its own).
    const auto& projekt = stand.projekt();
    const TovaroKern::Ergebnis* ergebnis = projekt.ergebnis ? &*projekt.ergebnis : nullptr;
    bild.typen = ergebnis ? ergebnis->typen(projekt.typen) : stand.ladeTypen();
    bild.farben = Farbpalette::typfarben(projekt.typen, ergebnis ? ergebnis : stand.ergebnis());
    bild.farbmodus = stand.farbmodus();
    bild.schwerpunkt = schwerpunktVon(ladung, bild.typen, fahrzeug);
    bild.zugabe = projekt.regeln.zugabe;
    bild.mitFahrzeug = true;
    bild.waehle = [](std::optional<std::int64_t>) {};
    return bild;
}

int Laderaum3D::stueckzahl() const {
    return ladung ? alsQmlZahl(static_cast<std::int64_t>(ladung->platzierungen.size())) : 0;
}

int Laderaum3D::sichtbarFuerQml() const {
    return alsQmlZahl(sichtbar);
}

int Laderaum3D::auswahlFuerQml() const {
    return auswahl ? alsQmlZahl(*auswahl) : -1;
}

} // namespace TovaroApp
