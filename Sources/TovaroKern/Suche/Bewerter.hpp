#pragma once

// The cost function of one search over one vehicle sequence: it decodes a candidate through the fleet
// filling and turns the plan into one number to minimise. All parallel runs of the sequence read it at once.

#include "TovaroKern/Aufbau/Aufbau.hpp"
#include "TovaroKern/Aufbau/Vorbereitung.hpp"
#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Loesung.hpp"
#include "TovaroKern/Suche/Zusatzterme.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TovaroKern {

// The cost function of one search over one vehicle sequence. Its fields are constants once built; all
// parallel runs of the sequence read it at the same time, so `zusatz` must be a pure function over data it
// owns. `vorbereitung`, when present, is the request of `typen`, `fahrzeuge` and `regeln` prepared once for
// decoding and shared by every run and sequence of a search (`fuer` builds it so); none derives the type data
// anew at every decode, with the same result.
struct Bewerter {
    std::vector<Pakettyp> typen;     // Stueck::typ indexes this list
    std::vector<Fahrzeug> fahrzeuge; // Ladung::fahrzeug and folge index this list
    Regeln regeln;
    std::vector<std::int64_t> folge;                    // the order in which the fleet filling opens vehicles
    std::int64_t maxFahrzeuge = 0;                      // cap on the number of loads
    Aufbau::Verbraucht verbraucht;                      // loads of a vehicle already used elsewhere
    double einheit = 1;                                 // cost of one trip unit; see einheitFuer
    std::function<Zusatzterme(const Ergebnis&)> zusatz; // empty: no extra terms
    std::shared_ptr<const Aufbau::Vorbereitung> vorbereitung{};

    // Weights of the cost terms: an unplaced piece outweighs everything else together.
    static constexpr double gewichtFuellung = 1000;
    static constexpr double gewichtFahrt = 1e6;
    static constexpr double gewichtAchslast = 1e8;
    static constexpr double achslastDeckel = 1000;
    static constexpr double gewichtUngeladen = 1e12;
    static constexpr double gewichtSeite = 100;
    static constexpr double gewichtHoehe = 10;

    // The trip unit for a vehicle list: the smallest positive trip cost (unset counts 1), at least 1e-9; 1
    // when no vehicle costs anything. Free vehicles are left out so that one of them does not make every paid
    // trip look a billion times dearer.
    static double einheitFuer(const std::vector<Fahrzeug>& fahrzeuge);

    // The cost function of vehicle sequence `folge` over a prepared request, as the search driver and the
    // cheaper-vehicle pass make it: the request's types, vehicles and rules, no vehicle used elsewhere, the
    // trip unit of its vehicles, the given extra terms, and decoding through the prepared request.
    static Bewerter fuer(std::shared_ptr<const Aufbau::Vorbereitung> vorbereitung,
                         std::vector<std::int64_t> folge, std::int64_t maxFahrzeuge,
                         std::function<Zusatzterme(const Ergebnis&)> zusatz);

    // The candidate as a plan: the fleet filling with this function's vehicles and rules, no point shuffling.
    Ergebnis dekodiere(const Loesung& loesung) const;
    // The same into `ergebnis`, in the storage of what it held, with the work lists of the calling run: the
    // form a search run calls for every candidate, allocating nothing once its lists have grown. False when
    // `halt` (may be null, asked before every placement) cut the decoding short: `ergebnis` is then no plan.
    bool dekodiere(const Loesung& loesung, Aufbau::Werkbank& werkbank, Ergebnis& ergebnis,
                   Halt* halt = nullptr) const;

    // Smaller is better. 1000 × (1 − mean squared fill) + 1e6 × trips in units + 1e8 × min(axle term, 1000)
    // + 1e12 × unplaced pieces + 100 × lateral + 10 × height offset + free term.
    double kosten(const Ergebnis& ergebnis) const;
    // Volume fill share of each load's whole load space (obstacles not subtracted), in load order.
    std::vector<double> fuellgrade(const Ergebnis& ergebnis) const;
    // The trip term of one load of the given trip cost, in units (see kosten).
    double fahrtTerm(double kostenJeFahrt) const;
};

} // namespace TovaroKern
