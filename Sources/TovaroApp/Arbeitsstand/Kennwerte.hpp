#pragma once

// The figures the workspace derives from its fields (see Kennwerte.cpp for how each is computed), kept as one
// value: the workspace computes them once after every change and hands out the stored value on every read,
// and it announces them (`abgeleitetGeaendert`) only when they came out different. `Kennwerte` compares
// field by field, so a test can hold the stored figures against a fresh computation.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace TovaroApp {

// The summary of the last finished run, or of a stored result (then without search figures). No equality:
// its field always notifies.
struct Anzeige {
    TovaroKern::Schranke schranke;
    std::vector<TovaroKern::Kennzahlen> kennzahlen; // per load of the stored result, in load order
    bool bewiesen = false;
    double fahrzeugkosten = 0;
    std::int64_t iterationen = 0; // 0 when rebuilt from a stored result
    double dauer = 0;             // seconds; 0 when rebuilt from a stored result
    bool abgebrochen = false;
};

// The heavy-vehicle fee of the stored plan against the naive plan.
struct LsvaVergleich {
    double gefunden = 0;      // francs, stored plan
    double einfach = 0;       // francs, naive plan on the first vehicle
    std::int64_t gespart = 0; // loads of the naive plan minus loads of the stored plan; may be negative
    bool operator==(const LsvaVergleich&) const = default;
};

struct Kennwerte {
    // The package list.
    std::int64_t stueckzahl = 0;
    double gesamtgewicht = 0;
    double gesamtvolumen = 0; // m³
    bool palettiertWird = false;
    TovaroKern::Schranke schranke;
    QString fenstertitel;

    // The shown result and its shown load.
    bool ergebnisGezeigt = false;
    int ladungAnzahl = 0;
    std::vector<TovaroKern::Pakettyp> ladeTypen;
    // Index and copy of the shown load; none when the index lies outside the loads or a placement names a
    // type outside `ladeTypen`.
    std::optional<std::size_t> ladungIndex;
    std::optional<TovaroKern::Ladung> ladung;
    TovaroKern::Fahrzeug aktuellesFahrzeug;
    std::optional<TovaroKern::Kennzahlen> kennzahlen; // of the shown load
    std::optional<TovaroKern::Achslasten> achslasten;
    std::vector<TovaroKern::Achslast::Kurvenpunkt> kurve; // payload curve of aktuellesFahrzeug, 60 steps
    std::optional<std::int64_t> verschiebung;
    std::vector<TovaroKern::Verstoss> verstoesse;
    std::set<std::int64_t> kistenMitVerstoss;

    // The stored plan against the naive plan.
    std::optional<LsvaVergleich> lsvaVergleich;

    // Steps of the payload curve the axle display draws.
    static constexpr std::int64_t kurvenSchritte = 60;

    // The parts computed separately, each from the fields it reads.
    enum Teil : unsigned {
        summen = 1,    // stueckzahl … palettiertWird: the package list
        schranken = 2, // schranke: the summary or the package list, vehicles and rules
        titel = 4,     // fenstertitel: file and changed mark
        gezeigt = 8,   // everything of the shown result
        lsva = 16,     // lsvaVergleich
        alleTeile = 31,
    };

    bool operator==(const Kennwerte&) const = default;
};

} // namespace TovaroApp
