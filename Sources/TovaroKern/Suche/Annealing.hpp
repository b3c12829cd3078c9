#pragma once

// One annealing run: improves a start candidate of one vehicle sequence by simulated annealing (neighbours
// from Annealing::zug, priced by the sequence's Bewerter, uphill moves accepted by the Metropolis rule) and
// keeps the cheapest candidate it met. The search driver runs it once per run index in parallel; the
// cheaper-vehicle repair runs the plain form with a fixed number of moves.

#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Suche/Bewerter.hpp"
#include "TovaroKern/Suche/Loesung.hpp"
#include "TovaroKern/Suche/Planung.hpp"
#include "TovaroKern/Suche/Start.hpp"
#include "TovaroKern/Suche/Zug.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace TovaroKern {

// The result of one run.
struct Laufergebnis {
    // Acceptance ratio of the counted uphill proposals in the early (progress < 0.1) and the late (> 0.9)
    // window; NaN when the window counted fewer than 20.
    struct AngenommeneVerschlechterungen {
        double anfang = 0, ende = 0;
        bool operator==(const AngenommeneVerschlechterungen&) const = default;
    };

    double kosten = 0;                   // of the best candidate
    Loesung loesung;                     // the best candidate
    Ergebnis ergebnis;                   // its decoded plan
    std::int64_t iterationen = 0;        // moves of the main loop (calibration not counted)
    std::int64_t angenommen = 0;         // accepted moves, downhill and equal ones included
    std::int64_t verschlechterungen = 0; // counted uphill proposals of both windows
    AngenommeneVerschlechterungen angenommeneVerschlechterungen;
    double t0 = 0; // start temperature
    double t1 = 0; // temperature at the stop

    bool operator==(const Laufergebnis&) const = default;
};

// Producer of a cost function's extra terms, and the progress callback of a search.
using Zusatzerzeuger = std::function<Zusatzterme(const Ergebnis&)>;
using Fortschritt = std::function<void(const Zwischenstand&)>;

namespace Annealing {

// The share of uphill moves that regulated cooling aims to accept at progress p (0 … 1): 0.4 × 0.0125^p,
// from 0.4 at the start to 0.005 at the end.
double zielanteil(double fortschritt);

// What all runs of one search share for their progress reports: the lowest cost reported so far and the clock
// reading of the last report. Touched only under its own mutex, and only when a run finds a new best.
struct Berichtsstand {
    std::mutex sperre;
    double kosten = std::numeric_limits<double>::infinity();
    std::uint64_t zeit = 0;
};

// One optional result per run index of one vehicle sequence; each run writes its own slot under the mutex.
struct Ergebnisfaecher {
    std::mutex sperre;
    std::vector<std::optional<Laufergebnis>> faecher;
};

// What the search driver hands to every run of one vehicle sequence. All read-only but the report state and
// the slots, which are guarded by their mutexes.
struct Laufrahmen {
    std::int64_t sequenz = 0;       // index k of the vehicle sequence
    const Planer::Startplan& start; // the start candidate with its plan and cost, decoded once for all runs
    const Bewerter& bewerter;
    const Planungsauftrag& auftrag;             // iterationen, seed and kuehlung are read
    std::uint64_t slotAnfang = 0, slotEnde = 0; // the sequence's share of the time budget
    std::optional<std::int64_t> fruehStopp;     // stop once the best plan reaches this many loads
    const Abbruch* abbruch = nullptr;
    const Fortschritt* fortschritt = nullptr;
    Berichtsstand& bericht;
    std::uint64_t suchStart = 0, frist = 0; // start of the whole search and start + time budget
    // Counting moves: the deadline of an enclosing step whose time budget the run shares (a nested request
    // inside a search against the clock); it ends the run like the token. None: only the token ends it.
    std::optional<std::uint64_t> zaehlFrist;
    std::int64_t schranke = 0; // Schranke::wert, reported with every snapshot
    Ergebnisfaecher& faecher;
};

// The driver's run with index r: seeds its generator with r + 1000 × sequenz + seed, works against the slot
// or the request's iteration count, reports new bests and writes its result into slot r. The cancel token
// (and in time mode the slot's end) is heard before every placement of every decoding: a decoding cut short
// is dropped, and the run ends with the best complete plan it had.
void lauf(const Laufrahmen& rahmen, std::int64_t r);

// A plain run of `iterations` moves with regulated cooling, no report and no early stop. `halt` (may be null)
// is asked before every placement; once it has stopped a decoding the run ends, and the caller, seeing
// `halt->gestoppt()`, must not use the result (the start itself may not have been decoded).
Laufergebnis lauf(const Loesung& start, const Bewerter& b, std::uint64_t seed, std::int64_t iterations,
                  Halt* halt = nullptr);

} // namespace Annealing

} // namespace TovaroKern
