/*
 * Builds the example on top of the workspace's standard project: a table of plain rows becomes
 * package types one by one, and the first vehicle then receives its weight and axle data. No state
 * is kept between calls, so the caller may change the returned project freely.
 */
#include "TovaroApp/Arbeitsstand/Beispiele.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QCoreApplication>

namespace TovaroApp::Beispiele {

namespace {

// Filled by position in projekt(), so the field order here must match the rows there; two swapped
// whole numbers would still compile.
struct Zeile {
    const char* name;
    std::int64_t laenge, breite, hoehe;
    double gewicht;
    std::int64_t anzahl;
    TovaroKern::Drehung drehung;
    bool stapelbar;
    std::optional<double> maxAuflast;
    bool nurBoden;
    std::int64_t abladestelle;
};

TovaroKern::Pakettyp typ(const Zeile& z) {
    TovaroKern::Pakettyp t;
    t.id = TovaroKern::UUID::zufaellig();
    // The table only marks its names for translation; the lookup happens here, under the same
    // context "Beispiele", and the project then holds the translated text.
    t.name = QCoreApplication::translate("Beispiele", z.name).toStdString();
    t.laenge = z.laenge;
    t.breite = z.breite;
    t.hoehe = z.hoehe;
    t.gewicht = z.gewicht;
    t.anzahl = z.anzahl;
    t.drehung = z.drehung;
    t.stapelbar = z.stapelbar;
    t.maxAuflast = z.maxAuflast;
    t.nurBoden = z.nurBoden;
    t.abladestelle = z.abladestelle;
    return t;
}

} // namespace

TovaroKern::Projekt projekt() {
    using TovaroKern::Drehung;
    const Zeile zeilen[] = {
        {QT_TRANSLATE_NOOP("Beispiele", "Palette Getränke"), 1200, 800, 1450, 650, 10, Drehung::hochachse,
         false, std::nullopt, false, 1},
        {QT_TRANSLATE_NOOP("Beispiele", "Karton gross"), 600, 400, 400, 18, 40, Drehung::alle, true, 120.0,
         false, 2},
        {QT_TRANSLATE_NOOP("Beispiele", "Karton klein"), 400, 300, 250, 8, 60, Drehung::alle, true,
         std::nullopt, false, 2},
        {QT_TRANSLATE_NOOP("Beispiele", "Maschine"), 2000, 1200, 1600, 1400, 1, Drehung::keine, false,
         std::nullopt, true, 1},
        {QT_TRANSLATE_NOOP("Beispiele", "Rohrbund"), 3000, 300, 300, 90, 8, Drehung::hochachse, true,
         std::nullopt, false, 2},
    };

    TovaroKern::Projekt p = Arbeitsstand::standardProjekt();
    for (const auto& z : zeilen)
        p.typen.push_back(typ(z));

    // A reference, so the changes land in `p`; front() needs the standard project to bring at
    // least one vehicle.
    auto& f = p.fahrzeuge.front();
    f.massgebendesGewicht = 18000;
    TovaroKern::Achsen achsen(TovaroKern::Achsen::Art::motorwagen);
    // The two axle values lie 5500 apart. The empty loads add up to 8000, which leaves 10000 below
    // the total limit of 18000; the axle limits add up to 19000, so the total can bind first.
    achsen.vorderachse = -1200;
    achsen.hinterachse = 4300;
    achsen.leerVorne = 4800;
    achsen.leerHinten = 3200;
    achsen.grenzeVorne.technisch = 7500;
    achsen.grenzeHinten.technisch = 11500;
    achsen.grenzeGesamt.technisch = 18000;
    f.achsen = achsen;
    return p;
}

} // namespace TovaroApp::Beispiele
