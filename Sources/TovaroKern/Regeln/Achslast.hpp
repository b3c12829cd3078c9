#pragma once

// The axle-load model: how a payload and the length position of its centre of gravity load each axle group of
// a vehicle, checked against the group's limits and least shares. Pure functions over value records; the
// parallel search runs call them concurrently.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroKern {

// The load law of one axle group: its load for a payload w is leer + anteil · w. The share may be negative or
// above 1 when the centre of gravity lies outside the axle span.
struct LineareLast {
    double leer = 0;   // kg with an empty load space
    double anteil = 0; // share of the payload at the given centre of gravity
    bool operator==(const LineareLast&) const = default;
};

// The axle loads of one load.
struct Achslasten {
    enum class Groesse { vorne, hinten, aggregat, sattellast, gesamt };

    struct Posten {
        Groesse groesse = Groesse::vorne;
        double last = 0;               // kg
        std::optional<double> grenze;  // effective limit with tolerance, kg; none without any limit
        std::optional<double> minimum; // least load, kg; none without a least share
        std::int64_t achsen = 0;       // 0 for sattellast and gesamt

        bool ueberschritten() const { return grenze && last > *grenze + 1e-6; }
        bool unterschritten() const { return minimum && last < *minimum - 1e-6; }
        bool operator==(const Posten&) const = default;
    };

    std::vector<Posten> posten; // in the order of the layout's groups
    double abweichung = 0;      // summed relative excess and shortfall, compared without tolerance

    bool inOrdnung() const;
    // The first entry of a group; none when the layout has no such group.
    std::optional<Posten> postenVon(Groesse groesse) const;

    bool operator==(const Achslasten&) const = default;
};
template <> struct EnumNamen<Achslasten::Groesse> {
    static constexpr std::array<std::string_view, 5> namen{"vorne", "hinten", "aggregat", "sattellast",
                                                           "gesamt"};
};

namespace Achslast {

// One axle group of a layout at a given centre of gravity.
struct Gruppe {
    Achslasten::Groesse groesse = Achslasten::Groesse::vorne;
    LineareLast last;
    Achsen::Grenze grenze;
    std::int64_t achsen = 0;
    bool operator==(const Gruppe&) const = default;
};

// One point of the admissible payload curve.
struct Kurvenpunkt {
    double x = 0;    // centre of gravity, mm
    double gmax = 0; // largest admissible payload there, kg
    bool operator==(const Kurvenpunkt&) const = default;
};

// The groups of the layout for a payload centre xs (mm); none when the axle span is unusable.
std::vector<Gruppe> funktionen(const Achsen& achsen, double xs);

// Loads, limits (tolerance included while the total is within its limit), minima and deviation.
Achslasten berechne(const Achsen& achsen, double zuladung, double xs);

// The axle loads of one load from its key figures; none when the vehicle has no axle data. A load without
// weight is taken at half the load-space length.
std::optional<Achslasten> berechne(const Ladung& ladung, const std::vector<Pakettyp>& typen,
                                   const Fahrzeug& fahrzeug);

// Largest admissible payload at schritte + 1 evenly spaced centres from 0 to laenge (tolerance always
// applied, minima ignored). With 0 steps the curve is the single point x = 0.
std::vector<Kurvenpunkt> kurve(const Achsen& achsen, std::int64_t laenge, double nutzlast,
                               std::int64_t schritte);

} // namespace Achslast

} // namespace TovaroKern
