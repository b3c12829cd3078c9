#pragma once

// What the axle-load group shows: its status title, one labelled bar per axle group against its limit, the
// ranges of the payload chart and what stands below the chart (the shift button or the hint that shifting
// alone does not help).

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp::AchslastAnzeige {

using Posten = TovaroKern::Achslasten::Posten;

// The title of the group: whether every axle group is within its limits and minimum.
QString titel(bool inOrdnung);

// The display name of an axle group; the rear group of a tractor is its drive axle. `art` is the current
// vehicle's axle kind, none without axle data.
QString name(TovaroKern::Achslasten::Groesse groesse, std::optional<TovaroKern::Achsen::Art> art);

// "Vorderachse: 7’000 kg / 7’500 kg", with the limit when there is one and the minimum-load phrase when the
// load lies below it.
QString zeile(const Posten& posten, std::optional<TovaroKern::Achsen::Art> art);

// A row is red when its load lies above its limit or below its minimum (beyond 1e-6 kg).
bool markiert(const Posten& posten);

// The bar of a row, as shares of the full width, which stands for 120 % of the limit.
struct Balken {
    double wert = 0; // the value bar; 0 for a negative load, which draws no bar
    std::optional<double>
        strich; // left edge position of the limit tick's centre (1 / 1.2); none without limit
    bool markiert = false;
    bool operator==(const Balken&) const = default;
};
Balken balken(const Posten& posten);

// The ranges of the payload chart in metres (x) and tonnes (y), taken from the curve and the current load's
// point: x from 0 (or the point when it lies ahead of the front wall) to the farthest position, y from 0 up
// to a round value above the highest payload. The distance axis is labelled at round positions from 0, every
// `xSchritt` metres (0, 2, 4, 6 for a 7.3 m load space), not at fractions of its length.
struct Bereich {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double xSchritt = 1;
    bool operator==(const Bereich&) const = default;
};
// A round distance between axis labels: the smallest of 1, 2 and 5 times a power of ten that divides
// `spanne` into at most four steps; 1 for a span that is not positive and finite.
double teilung(double spanne);
Bereich diagrammBereich(const std::vector<TovaroKern::Achslast::Kurvenpunkt>& kurve,
                        std::optional<TovaroKern::Schwerpunkt> schwerpunkt, double gewicht);

// What stands below the chart. In the comparison the shift button is shown but disabled: its operation shifts
// the stored load, not the naive plan's whose axle loads the proposal was computed from.
enum class Schieben { nichts, knopf, knopfGesperrt, hinweis };
Schieben schieben(std::optional<std::int64_t> verschiebung, bool inOrdnung, bool ladungGezeigt,
                  bool vergleich);

// The label of the shift button and the hint.
QString schiebeKnopf(std::int64_t mm);
QString schiebeHinweis();

} // namespace TovaroApp::AchslastAnzeige
