#pragma once

// A request prepared for the fleet filling: its goods, vehicles and rules together with what every fleet
// filling of them derives alike, the placement data of each type under the rules' allowance. A search makes
// one per request and decodes every candidate of every run through it; all runs read it at once and none
// changes it. What a run needs for itself (its load spaces and lists) belongs to the run, not here.

#include "TovaroKern/Laderaum/Laderaum.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <vector>

namespace TovaroKern::Aufbau {

class Vorbereitung final {
  public:
    Vorbereitung(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge, Regeln regeln);

    const std::vector<Pakettyp>& typen() const { return typen_; }
    const std::vector<Fahrzeug>& fahrzeuge() const { return fahrzeuge_; }
    const Regeln& regeln() const { return regeln_; }
    // typDaten(typen(), regeln()).
    const std::vector<TypDaten>& typDaten() const { return typDaten_; }

  private:
    std::vector<Pakettyp> typen_;
    std::vector<Fahrzeug> fahrzeuge_;
    Regeln regeln_;
    std::vector<TypDaten> typDaten_;
};

} // namespace TovaroKern::Aufbau
