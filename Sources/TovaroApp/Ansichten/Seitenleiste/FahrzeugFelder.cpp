/*
 * Applies one edit to a copy of the vehicle and returns it, or nothing when the text is refused.
 * Fields that may be unset go through leerOder, which keeps a blank text apart from a refused one.
 * Wheel arches are two obstacles that paar builds together, so they stay mirrored; an edit reads
 * the first and rebuilds both.
 */
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugFelder.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/EditorEingabe.hpp"

namespace TovaroApp::FahrzeugFelder {

namespace {

using TovaroKern::Quader;

// Blank clears, anything else must read with `lies`: none refuses, an empty inner value clears.
template <class T, class Lesen> std::optional<std::optional<T>> leerOder(QStringView text, Lesen lies) {
    // For the available count, a blank text gives a filled outer optional with an empty inner one,
    // "5" gives 5, and "0" gives an empty outer one.
    if (EditorEingabe::leer(text))
        return std::optional<T>();
    if (auto wert = lies(text))
        return std::optional<T>(*wert);
    return std::nullopt;
}

// The pair of mirrored arches against the side walls of a load space `breite` wide.
std::vector<Quader> paar(std::int64_t x, std::int64_t breite, std::int64_t dx, std::int64_t dy,
                         std::int64_t dz) {
    // The second arch starts at breite - dy so that it ends at the far wall: 2400 wide and 250
    // deep gives 0 to 250 and 2150 to 2400.
    return {{x, 0, 0, dx, dy, dz}, {x, breite - dy, 0, dx, dy, dz}};
}

} // namespace

std::optional<Fahrzeug> mass(Fahrzeug f, Mass welches, QStringView text, Masseinheit einheit) {
    const auto mm = EditorEingabe::laenge(text, einheit);
    if (!mm)
        return std::nullopt;
    (welches == Mass::laenge ? f.laenge : welches == Mass::breite ? f.breite : f.hoehe) = *mm;
    return f;
}

std::optional<Fahrzeug> nutzlast(Fahrzeug f, QStringView text) {
    const auto kg = EditorEingabe::gewicht(text);
    if (!kg)
        return std::nullopt;
    f.nutzlast = *kg;
    return f;
}

std::optional<Fahrzeug> anzahlVerfuegbar(Fahrzeug f, QStringView text) {
    const auto wert = leerOder<std::int64_t>(text, [](QStringView t) -> std::optional<std::int64_t> {
        const auto n = EditorEingabe::ganzzahl(t);
        // Zero is refused and does not mean unlimited; a blank text does that.
        return n && *n >= 1 ? n : std::nullopt;
    });
    if (!wert)
        return std::nullopt;
    // The inner optional is assigned, so a blank text clears the field.
    f.anzahlVerfuegbar = *wert;
    return f;
}

QString anzahlText(const Fahrzeug& f) {
    return f.anzahlVerfuegbar ? QString::number(*f.anzahlVerfuegbar) : QString();
}

std::optional<Fahrzeug> massgebendesGewicht(Fahrzeug f, QStringView text) {
    const auto wert = leerOder<double>(text, EditorEingabe::gewicht);
    if (!wert)
        return std::nullopt;
    f.massgebendesGewicht = *wert;
    return f;
}

std::optional<Fahrzeug> kostenJeFahrt(Fahrzeug f, QStringView text) {
    // The model bounds no cost beyond being finite, which Format::zahl ensures.
    const auto wert = leerOder<double>(text, [](QStringView t) -> std::optional<double> {
        // A cost of 0 is refused; a blank text removes the cost.
        const auto v = Format::zahl(t);
        return v && *v > 0 ? v : std::nullopt;
    });
    if (!wert)
        return std::nullopt;
    f.kostenJeFahrt = *wert;
    return f;
}

std::optional<Fahrzeug> tuer(Fahrzeug f, Tuer welche, QStringView text, Masseinheit einheit) {
    const auto wert =
        leerOder<std::int64_t>(text, [einheit](QStringView t) { return EditorEingabe::laenge(t, einheit); });
    if (!wert)
        return std::nullopt;
    (welche == Tuer::breite ? f.tuerBreite : f.tuerHoehe) = *wert;
    return f;
}

std::int64_t radkastenStart(std::int64_t laenge) {
    // Takes half the default arch length of 1000 mm off the middle, which centres the arch: a
    // length of 6000 gives 2500, and the arch ends at 3500.
    return laenge / 2 - 500;
}

std::vector<Quader> standardRadkaesten(std::int64_t laenge, std::int64_t breite) {
    return paar(radkastenStart(laenge), breite, 1000, 250, 300);
}

Fahrzeug radkaesten(Fahrzeug f, bool an) {
    // Replaces the whole obstacle list, so switching off and on again brings back the default
    // sizes, not edited ones.
    f.hindernisse = an ? standardRadkaesten(f.laenge, f.breite) : std::vector<Quader>{};
    return f;
}

std::optional<Fahrzeug> radkasten(Fahrzeug f, Radkasten feld, QStringView text, Masseinheit einheit) {
    const auto mm = EditorEingabe::laenge(text, einheit);
    // Without obstacles there is no arch to edit, and front() below needs one.
    if (!mm || f.hindernisse.empty())
        return std::nullopt;
    Quader q = f.hindernisse.front();
    (feld == Radkasten::x        ? q.x
     : feld == Radkasten::laenge ? q.dx
     : feld == Radkasten::tiefe  ? q.dy
                                 : q.dz) = *mm;
    // Formed without overflow: a sum beyond 64 bits fails its check like any other too large value.
    std::int64_t ende = 0, tiefen = 0;
    // An arch may touch the end of the load space: start 2500 and length 1000 need a length of at
    // least 3500.
    if (__builtin_add_overflow(q.x, q.dx, &ende) || ende > f.laenge)
        return std::nullopt;
    // Both arches together must leave a gap: in a width of 2400, a depth of 1199 passes and 1200
    // is refused.
    if (__builtin_mul_overflow(q.dy, std::int64_t{2}, &tiefen) || tiefen >= f.breite)
        return std::nullopt;
    // An arch as high as the load space is refused too, so some height stays free above it.
    if (q.dz >= f.hoehe)
        return std::nullopt;
    // The mirrored arch takes over the edited values here, and the list holds just this pair
    // afterwards.
    f.hindernisse = paar(q.x, f.breite, q.dx, q.dy, q.dz);
    return f;
}

} // namespace TovaroApp::FahrzeugFelder
