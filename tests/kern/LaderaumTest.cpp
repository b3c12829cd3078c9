// Placement search and admissibility of the load space on small hand-made cases.

#include "LaderaumHilfe.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

bool enthaelt(const std::vector<Kandidatenpunkt>& punkte, const Kandidatenpunkt& p) {
    return std::find(punkte.begin(), punkte.end(), p) != punkte.end();
}

Quader letzte(const Laderaum& r) {
    return r.boxen().back();
}

// An obstacle far beyond the load space: it only takes a box number.
constexpr Quader weitWeg{50'000, 0, 0, 10, 10, 10};

} // namespace

TEST(Laderaum, ErsteKisteAmUrsprungInDerOrientierungMitKleinstemSchluessel) {
    Pakettyp p;
    p.laenge = 1200, p.breite = 800, p.hoehe = 1000, p.drehung = Drehung::hochachse, p.stapelbar = true;
    const auto typen = typDaten({p}, regeln());
    // Rules 0 and 1 rank by the far end first: the orientation 800 long wins; rule 2 too, at equal height.
    for (std::int64_t regel : {0, 1, 2}) {
        Laderaum r(Wagen(13600, 2450, 2700), regeln(), regel, typen);
        ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
        EXPECT_EQ(letzte(r), (Quader{0, 0, 0, 800, 1200, 1000})) << regel;
    }
}

TEST(Laderaum, PunkteNachDerErstenKiste) {
    Laderaum r(Wagen(13600, 2450, 2700), regeln(), 0, {kiste(1200, 800, 1000)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    auto p = r.punkte();
    EXPECT_EQ(p.size(), 3u);
    for (const Kandidatenpunkt& q :
         {Kandidatenpunkt{1200, 0, 0}, Kandidatenpunkt{0, 800, 0}, Kandidatenpunkt{0, 0, 1000}})
        EXPECT_TRUE(enthaelt(p, q));
}

TEST(Laderaum, ZweiteKisteJeNachSetzregel) {
    const std::pair<std::int64_t, Quader> faelle[] = {
        {0, {0, 800, 0, 1200, 800, 1000}},
        {1, {0, 0, 1000, 1200, 800, 1000}},
        {2, {0, 800, 0, 1200, 800, 1000}},
        {3, {0, 800, 0, 1200, 800, 1000}}, // any other rule behaves as rule 2
        {7, {0, 800, 0, 1200, 800, 1000}},
    };
    for (const auto& [regel, erwartet] : faelle) {
        Laderaum r(Wagen(13600, 2450, 2700), regeln(), regel, {kiste(1200, 800, 1000)});
        ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
        ASSERT_TRUE(r.setze({0, 1}, std::nullopt));
        EXPECT_EQ(letzte(r), erwartet) << regel;
    }
}

TEST(Laderaum, KisteObenAufGibtDeckpunktUndProjektionenNachUnten) {
    // Rule 1 puts the second box on the first; its side corners project down onto the floor.
    Laderaum r(Wagen(13600, 2450, 2700), regeln(), 1, {kiste(1200, 800, 1000)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    ASSERT_TRUE(r.setze({0, 1}, std::nullopt));
    ASSERT_EQ(letzte(r), (Quader{0, 0, 1000, 1200, 800, 1000}));
    for (const Kandidatenpunkt& q :
         {Kandidatenpunkt{0, 0, 2000}, Kandidatenpunkt{1200, 0, 1000}, Kandidatenpunkt{1200, 0, 0},
          Kandidatenpunkt{0, 800, 1000}, Kandidatenpunkt{0, 800, 0}})
        EXPECT_TRUE(enthaelt(r.punkte(), q)) << q.x << "," << q.y << "," << q.z;
    EXPECT_FALSE(enthaelt(r.punkte(), Kandidatenpunkt{0, 0, 1000})); // inside the new box
}

TEST(Laderaum, ZuHochScheitertUndDasGedaechtnisAntwortetOhneSuche) {
    Laderaum r(Wagen(5000, 2000, 1000), regeln(), 0, {kiste(500, 500, 500), kiste(500, 500, 1200)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    r.mischer = SplitMix64{7};
    EXPECT_FALSE(r.setze({1, 0}, std::nullopt));
    const SplitMix64 nachErstem = *r.mischer;
    EXPECT_NE(nachErstem, SplitMix64{7}); // the first request searched (and shuffled)
    // Another piece of the same type, nothing placed in between: answered by the memo, no shuffle.
    EXPECT_FALSE(r.setze({1, 5}, std::nullopt));
    EXPECT_EQ(*r.mischer, nachErstem);
    // A different request (a chosen orientation) searches again.
    EXPECT_FALSE(r.setze({1, 5}, 0));
    EXPECT_NE(*r.mischer, nachErstem);
}

TEST(Laderaum, NurBodenNurAufHoeheNull) {
    TypDaten boden = kiste(1000, 1000, 500);
    boden.nurBoden = true;
    Laderaum r(Wagen(1000, 1000, 2000), regeln(), 1, {kiste(1000, 1000, 500), boden});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    EXPECT_FALSE(r.setze({1, 0}, std::nullopt)); // room on top, but not on the floor
    ASSERT_TRUE(r.setze({0, 1}, std::nullopt));
    EXPECT_EQ(letzte(r).z, 500);
}

TEST(Laderaum, HindernisseUnveraendertUndNutzlast) {
    Fahrzeug f = Wagen(3000, 2000, 2000).nutzlast(25);
    f.hindernisse = {
        {-200, 0, 0, 700, 500, 300}, {100, 100, 0, 300, 300, 300}, {2800, 1900, 1800, 900, 900, 900}};
    Laderaum r(f, regeln(), 0, {kiste(500, 500, 500, 10)});
    EXPECT_EQ(r.anzahlHindernisse(), 3);
    EXPECT_EQ(r.boxen(), f.hindernisse);
    EXPECT_TRUE(r.setze({0, 0}, std::nullopt));
    EXPECT_TRUE(r.setze({0, 1}, std::nullopt));
    EXPECT_FALSE(r.setze({0, 2}, std::nullopt)); // 30 kg > 25 kg
    EXPECT_EQ(r.gewicht(), 20);
    EXPECT_EQ(r.platzierungen().size(), 2u);
    EXPECT_EQ(r.platzierungen()[0].stueck, (Stueck{0, 0}));
}

TEST(Laderaum, VerdichtungHoechstensDreiDurchgaenge) {
    using G = Laderaum::Grundriss;
    const std::vector<G> f{
        {0, 800, 1000, 1100}, // A: stops the first slide towards the front wall at 800
        {700, 1000, 0, 600},  // B: then the side slide at 600
        {0, 500, 600, 700},   // C
        {400, 700, 0, 300},   // D
        {0, 200, 300, 400},   // E
        {100, 400, 0, 100},   // F
    };
    // (800, 600), (500, 300), (200, 100); a fourth pass would move on to (0, 0).
    EXPECT_EQ(Laderaum::verdichte(f, 1000, 1000, 100, 100),
              (std::pair<std::int64_t, std::int64_t>{200, 100}));
    EXPECT_EQ(Laderaum::verdichte(f, 200, 100, 100, 100), (std::pair<std::int64_t, std::int64_t>{0, 0}));
    // The largest end counts even when it is negative (a box outside the load space); 0 only when none
    // touches.
    const std::vector<G> draussen{{-300, -50, 0, 1000}};
    EXPECT_EQ(Laderaum::verdichte(draussen, 500, 0, 100, 100),
              (std::pair<std::int64_t, std::int64_t>{-50, 0}));
    // Nothing in the band: straight to the corner.
    EXPECT_EQ(Laderaum::verdichte({}, 1234, 567, 100, 100), (std::pair<std::int64_t, std::int64_t>{0, 0}));
}

// ---- admissibility ----

TEST(Zulassung, BeruehrenIstKeineUeberlappungUndAuflageNurUeberFlaeche) {
    Fahrzeug f = Wagen(5000, 3000, 3000);
    f.hindernisse = {{0, 0, 0, 1000, 1000, 1000}};
    Laderaum r(f, regeln(0.5), 0, {kiste(1000, 1000, 1000)});
    EXPECT_TRUE(r.zulaessig(1000, 0, 0, 1000, 1000, 1000, 0));     // face to face
    EXPECT_FALSE(r.zulaessig(999, 0, 0, 1000, 1000, 1000, 0));     // 1 mm into it
    EXPECT_FALSE(r.zulaessig(1000, 0, 1000, 1000, 1000, 1000, 0)); // top at 1000, but no area under it
    EXPECT_TRUE(r.zulaessig(500, 0, 1000, 1000, 1000, 1000, 0));   // half on it
    EXPECT_FALSE(r.zulaessig(501, 0, 1000, 1000, 1000, 1000, 0));  // just under half
    EXPECT_FALSE(r.zulaessig(0, 0, 1001, 1000, 1000, 1000, 0));    // 1 mm above: no support
    EXPECT_FALSE(r.zulaessig(4001, 0, 0, 1000, 1000, 1000, 0));    // beyond the rear wall
    EXPECT_FALSE(r.zulaessig(0, -1, 1000, 1000, 1000, 1000, 0));
}

TEST(Zulassung, OhneMindestauflageSchwebtEineKiste) {
    Laderaum r(Wagen(5000, 3000, 3000), regeln(0), 0, {kiste(1000, 1000, 1000)});
    const auto z = r.zulaessig(0, 0, 500, 1000, 1000, 1000, 0);
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->eigene.empty());
    EXPECT_TRUE(z->zuwachs.empty());
    Laderaum s(Wagen(5000, 3000, 3000), regeln(0.01), 0, {kiste(1000, 1000, 1000)});
    EXPECT_FALSE(s.zulaessig(0, 0, 500, 1000, 1000, 1000, 0));
}

TEST(Zulassung, MindestauflageGenauAnDerGrenze) {
    // 0.7 of a 1000 × 1000 base: 700,000 mm² pass, 699,999 mm² (on two obstacles) do not.
    Fahrzeug f = Wagen(5000, 3000, 3000);
    f.hindernisse = {{0, 0, 0, 700, 1000, 500}};
    Laderaum genau(f, regeln(0.7), 0, {kiste(1000, 1000, 500)});
    EXPECT_TRUE(genau.zulaessig(0, 0, 500, 1000, 1000, 500, 0));
    f.hindernisse = {{0, 0, 0, 699, 1000, 500}, {699, 0, 0, 1, 999, 500}};
    Laderaum knapp(f, regeln(0.7), 0, {kiste(1000, 1000, 500)});
    EXPECT_FALSE(knapp.zulaessig(0, 0, 500, 1000, 1000, 500, 0));
}

TEST(Zulassung, NichtStapelbarTraegtNichtsHindernisTraegtAlles) {
    Fahrzeug f = Wagen(5000, 3000, 3000);
    f.hindernisse = {{2000, 0, 0, 1000, 1000, 300}};
    Laderaum r(f, regeln(), 0, {kiste(1000, 1000, 500, 10, false), kiste(1000, 1000, 500)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    ASSERT_EQ(letzte(r), (Quader{0, 0, 0, 1000, 1000, 500}));
    EXPECT_FALSE(r.zulaessig(0, 0, 500, 1000, 1000, 500, 1));
    const auto z = r.zulaessig(2000, 0, 300, 1000, 1000, 500, 1);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->eigene, (std::vector<Stuetze>{{0, 1.0}}));
}

TEST(Zulassung, Tuer) {
    struct Fall {
        Zugang zugang;
        std::int64_t dx, dy;
        bool erwartet;
    };
    const Fall faelle[] = {
        {Zugang::beide, 1200, 800, true},   {Zugang::beide, 800, 1200, true},
        {Zugang::beide, 1200, 1200, false}, {Zugang::hinten, 1200, 800, true},
        {Zugang::hinten, 800, 1200, false}, {Zugang::seite, 800, 1200, true},
        {Zugang::seite, 1200, 800, false},
    };
    for (const auto& c : faelle) {
        Fahrzeug f = Wagen(5000, 3000, 3000);
        f.tuerBreite = 900;
        f.tuerHoehe = 2000;
        f.zugang = c.zugang;
        Laderaum r(f, regeln(), 0, {kiste(c.dx, c.dy, 2000), kiste(c.dx, c.dy, 2001)});
        EXPECT_EQ(r.zulaessig(0, 0, 0, c.dx, c.dy, 2000, 0).has_value(), c.erwartet)
            << name(c.zugang) << " " << c.dx << "x" << c.dy;
        EXPECT_FALSE(r.zulaessig(0, 0, 0, c.dx, c.dy, 2001, 1)); // above the door height
    }
}

TEST(Zulassung, LadbareReihenfolgeVonHinten) {
    Fahrzeug f = Wagen(5000, 3000, 3000);
    f.hindernisse = {{3000, 0, 500, 500, 500, 500}, {0, 2000, 2500, 500, 500, 500}};
    Laderaum r(f, regeln(0, false, true), 0, {kiste(1000, 1000, 1000)});
    EXPECT_FALSE(r.zulaessig(0, 0, 0, 1000, 1000, 1000, 0));    // obstacle 0 nearer the door in its band
    EXPECT_TRUE(r.zulaessig(0, 1000, 0, 1000, 1000, 1000, 0));  // beside that band
    EXPECT_FALSE(r.zulaessig(0, 2000, 0, 1000, 1000, 1000, 0)); // obstacle 1 above it
    EXPECT_TRUE(r.zulaessig(0, 0, 1000, 1000, 1000, 1000, 0));  // above obstacle 0's band
    Laderaum frei(f, regeln(0, false, false), 0, {kiste(1000, 1000, 1000)});
    EXPECT_TRUE(frei.zulaessig(0, 0, 0, 1000, 1000, 1000, 0));
    EXPECT_TRUE(frei.zulaessig(0, 2000, 0, 1000, 1000, 1000, 0));
}

TEST(Zulassung, LadbareReihenfolgeVonDerSeite) {
    // Boxes on both sides shut a side door; with access from both the rear must be shut as well.
    Fahrzeug f = Wagen(5000, 3000, 3000);
    f.hindernisse = {{0, 0, 0, 1000, 1000, 1000}, {0, 2000, 0, 1000, 1000, 1000}};
    for (const auto& [zugang, hinten, erwartet] :
         {std::tuple{Zugang::seite, false, false}, std::tuple{Zugang::beide, false, true},
          std::tuple{Zugang::beide, true, false}}) {
        Fahrzeug g = f;
        g.zugang = zugang;
        if (hinten)
            g.hindernisse.push_back({3000, 1000, 0, 500, 1000, 1000});
        Laderaum r(g, regeln(0, false, true), 0, {kiste(1000, 1000, 1000)});
        EXPECT_EQ(r.zulaessig(0, 1000, 0, 1000, 1000, 1000, 0).has_value(), erwartet)
            << name(zugang) << hinten;
    }
}

TEST(Zulassung, AbladestellenVonHinten) {
    TypDaten eins = kiste(1000, 1000, 1000), zwei = kiste(1000, 1000, 1000);
    zwei.stop = 2;
    Laderaum r(Wagen(5000, 2000, 3000), regeln(0, true), 0, {eins, zwei});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));                 // stop 1 at the front wall
    EXPECT_FALSE(r.zulaessig(1000, 0, 0, 1000, 1000, 1000, 1)); // stop 2 nearer the door in the same band
    EXPECT_FALSE(r.zulaessig(0, 0, 1000, 1000, 1000, 1000, 1)); // stop 2 on top of stop 1
    EXPECT_TRUE(r.zulaessig(0, 1000, 0, 1000, 1000, 1000, 1));  // beside it
    EXPECT_TRUE(r.zulaessig(1000, 0, 0, 1000, 1000, 1000, 0));  // stop 1 behind stop 1
    // Stop 2 first: stop 1 may go nearer the door and on top, not underneath.
    Laderaum s(Wagen(5000, 2000, 3000), regeln(0, true), 0, {eins, zwei});
    ASSERT_TRUE(s.setze({1, 0}, std::nullopt));
    EXPECT_TRUE(s.zulaessig(1000, 0, 0, 1000, 1000, 1000, 0));
    EXPECT_TRUE(s.zulaessig(0, 0, 1000, 1000, 1000, 1000, 0));
    // Stop 2 overhanging a shelf: stop 1 may not slide in underneath it.
    Fahrzeug f = Wagen(5000, 1000, 1000);
    f.hindernisse = {{0, 0, 0, 1000, 1000, 500}};
    TypDaten lang = kiste(1500, 1000, 500);
    lang.stop = 2;
    Laderaum u(f, regeln(0.6, true), 0, {eins, lang});
    ASSERT_TRUE(u.setze({1, 0}, std::nullopt));
    ASSERT_EQ(letzte(u), (Quader{0, 0, 500, 1500, 1000, 500}));
    EXPECT_FALSE(u.zulaessig(1000, 0, 0, 500, 1000, 500, 0));
    EXPECT_TRUE(u.zulaessig(1500, 0, 0, 500, 1000, 500, 0));
}

TEST(Zulassung, UnterEineUeberhaengendeKisteSchieben) {
    Fahrzeug f = Wagen(5000, 1000, 1000);
    f.hindernisse = {{0, 0, 0, 1000, 1000, 500}};
    TypDaten lang = kiste(1500, 1000, 500, 30);
    Laderaum r(f, regeln(0.6), 0, {lang, kiste(500, 1000, 500, 10), kiste(500, 1000, 500, 10, false)});
    ASSERT_TRUE(r.zulaessig(0, 0, 500, 1500, 1000, 500, 0));
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    ASSERT_EQ(letzte(r), (Quader{0, 0, 500, 1500, 1000, 500}));
    const auto z = r.zulaessig(1000, 0, 0, 500, 1000, 500, 1);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->fall, Zulassung::Fall::komplett);
    ASSERT_EQ(z->alleStuetzen.size(), 3u);
    EXPECT_NEAR(z->alleStuetzen[1][0].second, 2.0 / 3.0, 1e-15);
    EXPECT_EQ(z->alleStuetzen[1][1].first, 2);
    EXPECT_NEAR(z->alleLasten[2], 10.0, 1e-12);
    EXPECT_NEAR(z->alleLasten[0], 20.0, 1e-12);
    EXPECT_FALSE(r.zulaessig(1000, 0, 0, 500, 1000, 500, 2)); // not stackable
    // Placing it counts one piece put underneath and takes over the recomputed loads.
    Laderaum s(f, regeln(0.6), 0, {lang, kiste(500, 1000, 500, 10)});
    ASSERT_TRUE(s.setze({0, 0}, std::nullopt));
    ASSERT_TRUE(s.setze({1, 0}, std::nullopt));
    EXPECT_EQ(letzte(s), (Quader{1000, 0, 0, 500, 1000, 500}));
    EXPECT_EQ(s.unterstellt(), 1);
    EXPECT_NEAR(s.getragen()[2], 10.0, 1e-12);
}

TEST(Zulassung, HoechstlastNullUeberAndereKisten) {
    TypDaten zart = kiste(1000, 1000, 500, 5);
    zart.maxlast = 0;
    Laderaum r(Wagen(1000, 1000, 3000), regeln(), 0,
               {zart, kiste(1000, 1000, 500, 0), kiste(1000, 1000, 500, 10)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    ASSERT_TRUE(r.setze({1, 0}, std::nullopt)); // weightless: passes nothing down
    EXPECT_FALSE(r.zulaessig(0, 0, 1000, 1000, 1000, 500, 2));
    TypDaten hauch = kiste(1000, 1000, 500, 1e-6);
    Laderaum s(Wagen(1000, 1000, 3000), regeln(), 0, {zart, kiste(1000, 1000, 500, 0), hauch});
    ASSERT_TRUE(s.setze({0, 0}, std::nullopt));
    ASSERT_TRUE(s.setze({1, 0}, std::nullopt));
    EXPECT_TRUE(s.zulaessig(0, 0, 1000, 1000, 1000, 500, 2)); // exactly at the tolerance
}

TEST(Zulassung, LastZuwachsDurchDieStuetzen) {
    // Boxes 0..6 are obstacles; box 2 on the floor, the first piece (box 7) lands on it.
    Fahrzeug f = Wagen(1000, 1000, 3000);
    f.hindernisse = {weitWeg, weitWeg, {0, 0, 0, 1000, 1000, 1000}, weitWeg, weitWeg, weitWeg, weitWeg};
    Laderaum r(f, regeln(), 0, {kiste(1000, 1000, 1000, 5), kiste(1000, 1000, 1000, 20)});
    ASSERT_TRUE(r.setze({0, 0}, std::nullopt));
    ASSERT_EQ(r.boxen().size(), 8u);
    ASSERT_EQ(letzte(r).z, 1000);
    const auto z = r.zulaessig(0, 0, 2000, 1000, 1000, 1000, 1);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->fall, Zulassung::Fall::inkrementell);
    EXPECT_EQ(z->eigene, (std::vector<Stuetze>{{7, 1.0}}));
    EXPECT_EQ(z->zuwachs, (std::vector<Stuetze>{{7, 20.0}, {2, 20.0}}));

    // Equal areas on boxes 3 and 5: the work stack is taken from its end.
    Fahrzeug g = Wagen(3000, 1000, 3000);
    g.hindernisse = {
        weitWeg, weitWeg, weitWeg, {0, 0, 0, 1000, 1000, 1000}, weitWeg, {1000, 0, 0, 1000, 1000, 1000}};
    Laderaum s(g, regeln(), 0, {kiste(1000, 1000, 1000, 40)});
    const auto w = s.zulaessig(500, 0, 1000, 1000, 1000, 1000, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->eigene, (std::vector<Stuetze>{{3, 0.5}, {5, 0.5}}));
    EXPECT_EQ(w->zuwachs, (std::vector<Stuetze>{{5, 20.0}, {3, 20.0}}));
}
