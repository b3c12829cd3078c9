#pragma once

// Makes a planning request: the goods, the vehicles and the rules, then only the fields that differ from
// their defaults, each step returning the builder. The engine's nested requests (the rest pallets of
// palletizing, the re-planned rest of a load, the relaxed copies of the what-is-missing analysis) and the
// tests' requests are made with it, so every default lives in Planungsauftrag and the settings of a nested
// request here.

#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern {

class Auftragsbau final {
  public:
    Auftragsbau(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge, Regeln regeln);
    // Starts from a copy of a request.
    explicit Auftragsbau(Planungsauftrag auftrag);

    Auftragsbau& typen(std::vector<Pakettyp> typen);
    // Moves per run; none runs against the time budget.
    Auftragsbau& iterationen(std::optional<std::int64_t> iterationen);
    Auftragsbau& laeufe(std::int64_t laeufe);
    Auftragsbau& seed(std::uint64_t seed);
    Auftragsbau& maxFahrzeuge(std::int64_t maxFahrzeuge);
    Auftragsbau& ohnePalette();
    // A request the engine makes for itself within a planning call: `iterationen` moves in each of two runs
    // from `seed`.
    Auftragsbau& verschachtelt(std::int64_t iterationen, std::uint64_t seed);

    const Planungsauftrag& auftrag() const { return auftrag_; }

  private:
    Planungsauftrag auftrag_;
};

} // namespace TovaroKern
