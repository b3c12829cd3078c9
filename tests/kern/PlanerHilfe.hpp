#pragma once

// Checks shared by the annealing and planner tests.

#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace TovaroKern::Test {

// Mixed cartons over two vehicle kinds of different cost, more than one load needed.
inline Planungsauftrag gemischteLadung(std::optional<std::int64_t> iterationen, std::int64_t laeufe) {
    return auftrag({karton(600, 400, 400).anzahl(12).gewicht(20), karton(500, 500, 300).anzahl(9).gewicht(15),
                    karton(800, 300, 300).anzahl(8).gewicht(8)},
                   {Wagen(1200, 1000, 1000).kosten(300.0), Wagen(1600, 1000, 1000).kosten(400.0)},
                   iterationen, laeufe);
}

// Equal, where NaN equals NaN (the acceptance ratios are NaN when a window counted too few moves).
inline bool gleich(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Two reports are the same but for their duration.
inline void erwarteGleich(const Planungsbericht& a, const Planungsbericht& b) {
    EXPECT_EQ(a.ergebnis, b.ergebnis);
    EXPECT_EQ(a.schranke, b.schranke);
    EXPECT_EQ(a.kennzahlen, b.kennzahlen);
    EXPECT_EQ(a.fahrzeugkosten, b.fahrzeugkosten);
    EXPECT_EQ(a.grundsaetzlichNichtLadbar, b.grundsaetzlichNichtLadbar);
    EXPECT_EQ(a.bewiesenOptimal, b.bewiesenOptimal);
    EXPECT_EQ(a.iterationen, b.iterationen);
    EXPECT_TRUE(gleich(a.annahme.anfang, b.annahme.anfang) && gleich(a.annahme.ende, b.annahme.ende));
    EXPECT_EQ(a.temperatur, b.temperatur);
    EXPECT_EQ(a.abgebrochen, b.abgebrochen);
}

// Every piece of the request is placed once or listed once as unplaced.
inline void erwarteVollstaendig(const Ergebnis& e, const std::vector<Pakettyp>& typen) {
    std::map<Stueck, int> gesehen;
    for (const auto& l : e.ladungen)
        for (const auto& p : l.platzierungen)
            ++gesehen[p.stueck];
    for (const auto& n : e.nichtLadbar)
        ++gesehen[n.stueck];
    const auto alle = alleStuecke(typen);
    EXPECT_EQ(gesehen.size(), alle.size());
    for (const auto& s : alle)
        EXPECT_EQ(gesehen[s], 1) << "piece " << s.typ << "/" << s.nr;
}

} // namespace TovaroKern::Test
