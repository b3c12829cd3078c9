#pragma once

// Small builders and checks shared by the annealing and planner tests.

#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace TovaroKern::Test {

inline Fahrzeug raum(std::int64_t L, std::int64_t B, std::int64_t H,
                     std::optional<double> kosten = std::nullopt,
                     std::optional<std::int64_t> anzahl = std::nullopt) {
    Fahrzeug f;
    f.name = "F";
    f.laenge = L, f.breite = B, f.hoehe = H;
    f.nutzlast = 1e6;
    f.kostenJeFahrt = kosten;
    f.anzahlVerfuegbar = anzahl;
    return f;
}

inline Pakettyp typ(std::int64_t l, std::int64_t b, std::int64_t h, std::int64_t anzahl, double gewicht = 10,
                    Drehung drehung = Drehung::alle, bool stapelbar = true) {
    Pakettyp t;
    t.name = "T";
    t.laenge = l, t.breite = b, t.hoehe = h;
    t.anzahl = anzahl;
    t.gewicht = gewicht;
    t.drehung = drehung;
    t.stapelbar = stapelbar;
    return t;
}

inline Planungsauftrag auftrag(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge,
                               std::optional<std::int64_t> iterationen, std::int64_t laeufe = 2) {
    Planungsauftrag a;
    a.typen = std::move(typen);
    a.fahrzeuge = std::move(fahrzeuge);
    a.regeln = Regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    a.iterationen = iterationen;
    a.laeufe = laeufe;
    return a;
}

// The cost function of vehicle sequence k of the request, as the planner builds it.
inline Bewerter bewerterFuer(const Planungsauftrag& a, std::int64_t k = 0) {
    return Bewerter{a.typen,
                    a.fahrzeuge,
                    a.regeln,
                    Planer::folge(k, a.fahrzeuge),
                    a.maxFahrzeuge,
                    {},
                    Bewerter::einheitFuer(a.fahrzeuge),
                    Zusatzterme::standard(a.typen, a.fahrzeuge)};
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
