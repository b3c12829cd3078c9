#pragma once

// The records that pass between a caller of the planner and its search: the request, the final report, the
// progress snapshot; the cancel token Abbruch comes with Aufbau/Halt.hpp.

#include "TovaroKern/Aufbau/Halt.hpp"
#include "TovaroKern/Aufbau/Schranke.hpp"
#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"
#include "TovaroKern/Regeln/Kennzahlen.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern {

// How the annealing runs cool: regulated by the acceptance of uphill moves, or a fixed geometric schedule.
enum class Kuehlung { geregelt, fest };
template <> struct EnumNamen<Kuehlung> {
    static constexpr std::array<std::string_view, 2> namen{"geregelt", "fest"};
};

// A planning request. Built field by field (or with designated initialisers); a new request has no pallet and
// pallets that may not be stacked, the two fields a caller sets afterwards.
struct Planungsauftrag {
    std::vector<Pakettyp> typen;
    std::vector<Fahrzeug> fahrzeuge; // each usable up to its anzahlVerfuegbar times
    Regeln regeln;
    std::optional<std::int64_t> iterationen; // moves per run; none: run against the time budget
    double zeitbudget = 10;                  // seconds; 90 % of it is shared out over the vehicle sequences
    std::int64_t laeufe = 1;                 // parallel runs per vehicle sequence; below 1 counts as 1
    std::uint64_t seed = 1;                  // base seed of every run
    std::int64_t maxFahrzeuge = 50;          // cap on the number of loads
    Kuehlung kuehlung = Kuehlung::fest;
    std::optional<Palette> palette; // pack onto this pallet before the search; none: no palletizing
    bool palettenStapelbar = false;

    bool operator==(const Planungsauftrag&) const = default;
};

// The final report of a search. A search stopped before it had one complete plan reports `ohnePlan` (and
// `abgebrochen`): its `ergebnis` is then empty and is no plan at all, not even one that leaves every piece
// behind, and of the other figures only `dauer` means anything. A caller must not take it for a plan.
struct Planungsbericht {
    // Mean early and late acceptance ratio of uphill moves over the runs that have one; NaN when none has.
    struct Annahme {
        double anfang = 0, ende = 0;
        bool operator==(const Annahme&) const = default;
    };
    // Mean start and end temperature of the runs.
    struct Temperatur {
        double t0 = 0, t1 = 0;
        bool operator==(const Temperatur&) const = default;
    };

    Ergebnis ergebnis; // after the repair passes
    Schranke schranke;
    std::vector<Kennzahlen> kennzahlen;         // per load of ergebnis, in load order
    double fahrzeugkosten = 0;                  // sum of the loads' trip costs (unset counts 1)
    std::int64_t grundsaetzlichNichtLadbar = 0; // pieces whose type fits no vehicle at all
    bool bewiesenOptimal = false;
    std::int64_t iterationen = 0; // moves evaluated over all runs
    double dauer = 0;             // seconds from the start of the search to the report
    Annahme annahme;
    Temperatur temperatur;
    bool abgebrochen = false; // the cancel token was set when the report was made
    bool ohnePlan = false;    // stopped before the first complete plan: there is no plan

    bool operator==(const Planungsbericht&) const = default;
};

// A progress snapshot: the best plan so far (before the repair passes) and its cost.
struct Zwischenstand {
    Ergebnis ergebnis;
    double kosten = 0;
    double anteil = 0;         // share of the time budget used, 0 … 1; 0 when counting iterations
    std::int64_t schranke = 0; // Schranke::wert of the request

    bool operator==(const Zwischenstand&) const = default;
};

} // namespace TovaroKern
