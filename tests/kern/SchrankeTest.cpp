#include "Testdaten.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

const Regeln ohneZugabe{};

} // namespace

namespace TovaroKern {
void PrintTo(const Schranke& s, std::ostream* os) {
    *os << "{" << s.volumen << ", " << s.gewicht << ", " << s.bodenflaeche << ", " << s.grosseStuecke << "}";
}
} // namespace TovaroKern

TEST(Schranke, HandGerechneteAnfragen) {
    // 10 m³ and 12 m³ load spaces; one-cubic-metre boxes and a 0.1 m³ box.
    const std::vector<Fahrzeug> zwei{Wagen(2000, 2000, 2500).nutzlast(1000),
                                     Wagen(2000, 2000, 3000).nutzlast(1500)};
    const Pakettyp m3 = Typ(1000, 1000, 1000).anzahl(24).gewicht(1);
    const Pakettyp zehntel = Typ(100, 1000, 1000).gewicht(1);
    struct Fall {
        const char* name;
        std::vector<Pakettyp> typen;
        std::vector<Fahrzeug> fahrzeuge;
        Schranke erwartet;
    };
    const Fall faelle[] = {
        {"24 m3 exakt", {m3}, zwei, {2, 1, 0, 0}},
        {"24.1 m3", {m3, zehntel}, zwei, {3, 1, 0, 0}},
        {"Gewicht genau zweimal die groesste Nutzlast",
         {Typ(100, 100, 100).anzahl(10).gewicht(300)},
         zwei,
         {1, 2, 0, 0}},
        {"ohne Fahrzeuge", {m3}, {}, {0, 0, 0, 0}},
        {"Anzahl 0 und unladbare Typen zaehlen nicht",
         {Typ(1000, 1000, 1000).anzahl(0).gewicht(1), Typ(100, 100, 100).anzahl(5).gewicht(2000),
          Typ(3000, 100, 100).anzahl(5).gewicht(1)},
         zwei,
         {0, 0, 0, 0}},
        // Floor: 2000 × 2000 = 4e6 mm². Tipping allowed: smallest face 500 × 200.
        {"Bodenflaeche gekippt",
         {Typ(1000, 500, 200).anzahl(41).gewicht(1).drehung(Drehung::alle).nurBoden()},
         zwei,
         {1, 1, 2, 0}},
        {"Bodenflaeche stehend", {Typ(1000, 500, 200).anzahl(17).gewicht(1).nurBoden()}, zwei, {1, 1, 3, 0}},
        // Large: over half of the space on all three axes in every fitting orientation.
        {"grosse Stuecke",
         {Typ(600, 600, 600).anzahl(3).gewicht(1)},
         {Wagen(1000, 1000, 1000)},
         {1, 1, 0, 3}},
        {"eine Achse bis zur Haelfte",
         {Typ(600, 600, 500).anzahl(3).gewicht(1)},
         {Wagen(1000, 1000, 1000)},
         {1, 1, 0, 0}},
        {"ein groesseres Fahrzeug nimmt zwei",
         {Typ(600, 600, 600).anzahl(3).gewicht(1)},
         {Wagen(1000, 1000, 1000), Wagen(1300, 1300, 1300)},
         {1, 1, 0, 0}},
        // Only the fitting orientations count: the type fits only lying along x, and there it is large.
        {"nur passende Ausrichtungen",
         {Typ(1500, 600, 600).anzahl(2).gewicht(1).drehung(Drehung::alle)},
         {Wagen(1600, 1000, 1000)},
         {1, 1, 0, 2}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Schranke::berechne(f.typen, f.fahrzeuge, ohneZugabe), f.erwartet) << f.name;
}

TEST(Schranke, WertUndMassgebend) {
    struct Fall {
        Schranke s;
        std::int64_t wert;
        const char* name;
    };
    const Fall faelle[] = {
        {{0, 0, 0, 0}, 0, "keine"},       {{2, 2, 1, 0}, 2, "Volumen"},       {{1, 2, 2, 0}, 2, "Gewicht"},
        {{0, 0, 3, 3}, 3, "Bodenfläche"}, {{1, 1, 1, 4}, 4, "grosse Stücke"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.s.wert(), f.wert);
        EXPECT_EQ(f.s.massgebend(), f.name);
    }
}

TEST(Schranke, JsonMitFeldnamen) {
    const Schranke s{3, 1, 4, 2};
    const nlohmann::json j = s;
    EXPECT_EQ(j, nlohmann::json::parse(R"({"volumen":3,"gewicht":1,"bodenflaeche":4,"grosseStuecke":2})"));
    EXPECT_EQ(j.get<Schranke>(), s);
    for (const char* falsch : {R"({"volumen":3,"gewicht":1,"bodenflaeche":4})",
                               R"({"volumen":3,"gewicht":1.5,"bodenflaeche":4,"grosseStuecke":2})"})
        EXPECT_THROW(nlohmann::json::parse(falsch).get<Schranke>(), nlohmann::json::exception) << falsch;
}

// k full loads of a box type that tiles the load space exactly: the optimum is k, so no bound may exceed it,
// and the volume, weight and floor bounds meet it.
TEST(Schranke, NieUeberDemOptimum) {
    Regeln mitZugabe;
    mitZugabe.zugabe = 10;
    for (std::int64_t k = 1; k <= 7; ++k) {
        // 2400 × 1200 × 1000 holds 2 × 3 × 2 boxes of 1200 × 400 × 500 (with the allowance: 1190 × 390 + 10).
        const Fahrzeug f = Wagen(2400, 1200, 1000).nutzlast(1200);
        const auto s = Schranke::berechne(
            {Typ(1190, 390, 500).anzahl(12 * k).gewicht(100).drehung(Drehung::hochachse)}, {f}, mitZugabe);
        EXPECT_EQ(s, (Schranke{k, k, 0, 0})) << k;
        // One layer of floor-only boxes, 6 per load.
        const auto b =
            Schranke::berechne({Typ(1200, 400, 1000).anzahl(6 * k).gewicht(200).nurBoden()}, {f}, ohneZugabe);
        EXPECT_EQ(b, (Schranke{k, k, k, 0})) << k;
        // One box per load that fills it.
        const auto g = Schranke::berechne({Typ(2400, 1200, 1000).anzahl(k).gewicht(1200)}, {f}, ohneZugabe);
        EXPECT_EQ(g, (Schranke{k, k, 0, k})) << k;
    }
}

// Obstacles that overlap or reach outside the load space take only their part inside, counted once; otherwise
// the bound exceeds the optimum and a plan is called proven optimal when it is not.
TEST(Schranke, HindernisseZaehlenNurInnenUndEinmal) {
    // The lower half of a 1000³ space is blocked by two overlapping boxes, one reaching out through the door,
    // and one more box lying wholly outside. The upper half takes four 500³ boxes.
    Fahrzeug f = Wagen(1000, 1000, 1000);
    f.hindernisse = {{0, 0, 0, 600, 1000, 500},
                     {400, 0, 0, 600, 1000, 500},
                     {900, -200, 0, 700, 1400, 500},
                     {1200, 0, 0, 300, 300, 300}};
    EXPECT_EQ(freiesVolumen(f), Volumensumme(500'000'000));
    for (std::int64_t k = 1; k <= 5; ++k)
        EXPECT_EQ(Schranke::berechne({Typ(500, 500, 500).anzahl(4 * k).gewicht(1)}, {f}, ohneZugabe).volumen,
                  k)
            << k;
}

TEST(Schranke, FreiesVolumenWieAbgezaehlt) {
    // Random obstacles on a 10-unit grid, in and around a 10 × 8 × 6 space, checked against counting cells.
    SplitMix64 z{42};
    for (int runde = 0; runde < 200; ++runde) {
        Fahrzeug f = Wagen(10, 8, 6);
        const std::int64_t anzahl = z.ganz(0, 6);
        for (std::int64_t i = 0; i < anzahl; ++i)
            f.hindernisse.push_back(
                {z.ganz(-3, 10), z.ganz(-3, 8), z.ganz(-3, 6), z.ganz(0, 8), z.ganz(0, 6), z.ganz(0, 5)});
        std::int64_t frei = 0;
        for (std::int64_t x = 0; x < 10; ++x)
            for (std::int64_t y = 0; y < 8; ++y)
                for (std::int64_t zz = 0; zz < 6; ++zz) {
                    bool belegt = false;
                    for (const auto& h : f.hindernisse)
                        belegt = belegt || (h.x <= x && x < h.x + h.dx && h.y <= y && y < h.y + h.dy &&
                                            h.z <= zz && zz < h.z + h.dz);
                    frei += belegt ? 0 : 1;
                }
        EXPECT_EQ(freiesVolumen(f), Volumensumme(frei)) << runde;
    }
}
