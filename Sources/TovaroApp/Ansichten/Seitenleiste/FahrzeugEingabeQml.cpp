/*
 * Applies an edit from QML to a vehicle value through the functions of FahrzeugFelder. A table
 * pairs each QML field name with a lambda, and all of them share one signature so that a single
 * loop serves lengths, weights, counts and costs; those that need no unit ignore it. The chosen
 * change goes to EditorWerte::fahrzeug as a callback.
 */
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugEingabeQml.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/EditorWerte.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugFelder.hpp"

#include <functional>
#include <utility>

namespace TovaroApp {

namespace {

namespace F = FahrzeugFelder;
using Eingabe =
    std::function<std::optional<TovaroKern::Fahrzeug>(const TovaroKern::Fahrzeug&, QStringView, Masseinheit)>;

// The fields by their names in QML.
const std::pair<const char16_t*, Eingabe> eingaben[] = {
    {u"laenge", [](const auto& f, auto t, auto e) { return F::mass(f, F::Mass::laenge, t, e); }},
    {u"breite", [](const auto& f, auto t, auto e) { return F::mass(f, F::Mass::breite, t, e); }},
    {u"hoehe", [](const auto& f, auto t, auto e) { return F::mass(f, F::Mass::hoehe, t, e); }},
    {u"nutzlast", [](const auto& f, auto t, auto) { return F::nutzlast(f, t); }},
    {u"anzahlVerfuegbar", [](const auto& f, auto t, auto) { return F::anzahlVerfuegbar(f, t); }},
    {u"massgebendesGewicht", [](const auto& f, auto t, auto) { return F::massgebendesGewicht(f, t); }},
    {u"kostenJeFahrt", [](const auto& f, auto t, auto) { return F::kostenJeFahrt(f, t); }},
    {u"tuerBreite", [](const auto& f, auto t, auto e) { return F::tuer(f, F::Tuer::breite, t, e); }},
    {u"tuerHoehe", [](const auto& f, auto t, auto e) { return F::tuer(f, F::Tuer::hoehe, t, e); }},
    {u"rad-x", [](const auto& f, auto t, auto e) { return F::radkasten(f, F::Radkasten::x, t, e); }},
    {u"rad-laenge",
     [](const auto& f, auto t, auto e) { return F::radkasten(f, F::Radkasten::laenge, t, e); }},
    {u"rad-tiefe", [](const auto& f, auto t, auto e) { return F::radkasten(f, F::Radkasten::tiefe, t, e); }},
    {u"rad-hoehe", [](const auto& f, auto t, auto e) { return F::radkasten(f, F::Radkasten::hoehe, t, e); }},
};

} // namespace

QVariant FahrzeugEingabeQml::feld(const FahrzeugWert& wert, const QString& feld, const QString& text,
                                  const QString& einheitText) {
    const auto einheit = einheitAusText(einheitText);
    // Checked before the field is looked up, so an unknown unit also refuses fields that ignore
    // it, such as "nutzlast".
    if (!einheit)
        return {};
    // The names must match exactly: "rad-x" reaches F::radkasten with Radkasten::x. The callback
    // captures the local unit by reference, so it must not be kept beyond this call.
    for (const auto& [name, eingabe] : eingaben)
        if (feld == QStringView(name))
            return EditorWerte::fahrzeug(wert, [&](const auto& f) { return eingabe(f, text, *einheit); });
    // A name that is not in the table is treated like a refused text.
    return {};
}

QString FahrzeugEingabeQml::anzahlText(const FahrzeugWert& wert) {
    // A value without a vehicle gives the same empty text as a vehicle without a limit.
    const auto f = wert.kern();
    return f ? F::anzahlText(*f) : QString();
}

// F::radkaesten returns a plain vehicle, not an optional, so it has no refusal of its own.
QVariant FahrzeugEingabeQml::radkaesten(const FahrzeugWert& wert, bool an) {
    return EditorWerte::fahrzeug(wert, [an](const auto& f) { return F::radkaesten(f, an); });
}

} // namespace TovaroApp
