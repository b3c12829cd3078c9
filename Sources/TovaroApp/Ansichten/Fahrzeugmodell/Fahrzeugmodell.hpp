#pragma once

// The simple procedural model drawn around a load space: a van, a rigid lorry or a tractor with semitrailer
// (cab, wheels, chassis, a faint ground shadow), or a wooden pallet under a pallet's load area; and how far
// the model reaches beyond the load space (`Rahmen`), which the camera frames with it.
//
// Usage: the scene builder (Laderaum3DKoordinator) calls `knoten(fahrzeug)` or `palette(...)` whenever its
// room changes and draws the returned parts; `art` and `signatur` tell which drawing a vehicle gets.
// Everything is a pure function of its arguments: parts in scene metres, the load floor at y 0, the front
// wall's inner face at x 0, the cab at negative x.

#include "TovaroApp/Ansichten/Fahrzeugmodell/Szenenteil.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace TovaroApp::Fahrzeugmodell {

// The drawing kind; its text is the case name.
enum class Art { lieferwagen, motorwagen, sattelzug };
QString text(Art art);

// The extent of the drawn model beyond the load space, metres.
struct Rahmen {
    double xMin = 0; // front end (0 or negative)
    double yMin = 0; // ground (0 or negative)
    double yMax = 1; // top of load space or cab
    bool operator==(const Rahmen&) const = default;
};

// The whole drawn model and its extent.
struct Modell {
    std::vector<Szenenteil> teile;
    Rahmen rahmen;
};

// Everything the drawn model of a vehicle depends on besides the load-space size, as values: two vehicles
// with equal keys (and sizes) get the same drawing.
struct Schluessel {
    Art art = Art::motorwagen;
    std::optional<std::string> aufbau;
    std::optional<TovaroKern::Achsen::Art> achsenArt;
    std::array<std::int64_t, 8> achsen{};
    bool operator==(const Schluessel&) const = default;
};

// The drawing kind of a vehicle: its `aufbau` decides first, then tractor axles, then the size.
Art art(const TovaroKern::Fahrzeug& fahrzeug);
// The model's key as text ("lieferwagen--0-0-1-0-0-3-0-0"), for reading; comparisons use `schluessel`.
QString signatur(const TovaroKern::Fahrzeug& fahrzeug);
Schluessel schluessel(const TovaroKern::Fahrzeug& fahrzeug);

// One axle at x with two wheels (twin tyres when `zwilling`) on the ground at `boden`.
std::vector<Szenenteil> achse(double x, double radius, double boden, double breite, bool zwilling);
// A driver's cab from x `vorn` to `hinten`, y `unten` to `oben`; with a bonnet of length `haube` when above
// 0.
std::vector<Szenenteil> fuehrerhaus(double vorn, double hinten, double unten, double oben, double breite,
                                    double haube);
// Chassis rails from x0 to x1 and the deck slab under the load floor.
void rahmen(std::vector<Szenenteil>& teile, double x0, double x1, double breite);
// The rear underrun guard at the door end L and the two tail lamps.
void unterfahrschutz(std::vector<Szenenteil>& teile, double L, double y0, double breite);
// The vehicle model and its extent.
Modell knoten(const TovaroKern::Fahrzeug& fahrzeug);
// A pallet of the given size in millimetres under the load floor.
std::vector<Szenenteil> palette(std::int64_t laenge, std::int64_t breite, std::int64_t hoehe);

// The most axles drawn in one group: a count from a document beyond it draws this many.
inline constexpr std::int64_t maxAchsen = 10;

} // namespace TovaroApp::Fahrzeugmodell

template <> struct TovaroKern::EnumNamen<TovaroApp::Fahrzeugmodell::Art> {
    static constexpr std::array<std::string_view, 3> namen{"lieferwagen", "motorwagen", "sattelzug"};
};
