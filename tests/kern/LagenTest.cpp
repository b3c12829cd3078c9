#include "LagenOrakel.hpp"

#include "Testdaten.hpp"

#include <gtest/gtest.h>

using namespace TovaroKern;
using namespace TovaroKern::Test;
using Palettierung::besteLage;
using Palettierung::muster;

TEST(BesteLage, FaelleDerFlaeche) {
    struct Fall {
        std::int64_t L, B, l, b;
        bool drehen;
        std::int64_t anzahl, schranke;
        bool bewiesen;
    };
    const Fall faelle[] = {
        {1200, 800, 400, 300, false, 6, 8, false}, {1200, 800, 400, 300, true, 8, 8, true},
        {1200, 800, 500, 300, false, 4, 6, false}, {1200, 800, 500, 300, true, 6, 6, true},
        {1200, 1000, 450, 350, true, 6, 7, false}, {1200, 800, 800, 1200, false, 0, 1, false},
        {1200, 800, 800, 1200, true, 1, 1, true},  {1200, 800, 1300, 300, false, 0, 2, false},
        {1200, 800, 1300, 300, true, 0, 2, false}, {1200, 800, 0, 300, true, 0, 0, true},
        {1200, -800, 400, 300, true, 0, 0, true},  {0, 800, 400, 300, false, 0, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.L << "x" << f.B << " " << f.l << "x" << f.b << " " << f.drehen);
        const Lage lage = besteLage(f.L, f.B, f.l, f.b, f.drehen);
        EXPECT_EQ(lage.anzahl(), f.anzahl);
        EXPECT_EQ(lage.schranke, f.schranke);
        EXPECT_EQ(lage.bewiesen(), f.bewiesen);
    }
}

TEST(BesteLage, ReihenfolgeUndDrehungDerRechtecke) {
    // Plain grid: x-major, l along the length.
    const Lage gitter = besteLage(1200, 800, 400, 300, false);
    ASSERT_EQ(gitter.anzahl(), 6);
    EXPECT_EQ(gitter.rechtecke[0], (Rechteck{0, 0, 400, 300}));
    EXPECT_EQ(gitter.rechtecke[1], (Rechteck{0, 300, 400, 300}));
    EXPECT_EQ(gitter.rechtecke[2], (Rechteck{400, 0, 400, 300}));

    // A block whose turned grid holds strictly more is laid turned.
    for (const Rechteck& r : besteLage(1200, 800, 400, 300, true).rechtecke) {
        EXPECT_EQ(r.dx, 300);
        EXPECT_EQ(r.dy, 400);
    }

    // Reached through cuts: the part before a cut is laid entirely before the part after it.
    const Lage geschnitten = besteLage(1200, 800, 500, 300, true);
    ASSERT_EQ(geschnitten.anzahl(), 6);
    EXPECT_EQ(geschnitten.rechtecke[0], (Rechteck{0, 0, 500, 300}));
    EXPECT_EQ(geschnitten.rechtecke[1], (Rechteck{0, 300, 300, 500}));

    EXPECT_EQ(besteLage(1200, 800, 800, 1200, true).rechtecke, (std::vector<Rechteck>{{0, 0, 1200, 800}}));
}

// The fast search must lay exactly the layers of the plain one: the same rectangles in the same order.
TEST(BesteLage, GleichWieDieSchlichteSuche) {
    struct Flaeche {
        std::int64_t L, B;
    };
    const Flaeche flaechen[] = {{1200, 800}, {1200, 1000}, {800, 600}, {1300, 900}, {1000, 1000}};
    const std::pair<std::int64_t, std::int64_t> kartons[] = {
        {400, 300},  {500, 300},  {450, 350}, {600, 400}, {97, 61},   {120, 80},
        {333, 222},  {250, 190},  {599, 401}, {310, 270}, {210, 140}, {170, 130},
        {800, 1200}, {1300, 300}, {77, 51},   {150, 150}, {43, 29},
    };
    // The plain search is kept to sizes it finishes quickly: at most a few hundred squares of the shorter
    // carton side fit on the area.
    const auto schnell = [](std::int64_t L, std::int64_t B, std::int64_t l, std::int64_t b,
                            std::int64_t bis = 300) {
        const std::int64_t m = std::min(l, b);
        return (L / m) * (B / m) <= bis;
    };
    for (const auto& f : flaechen)
        for (const auto& [l, b] : kartons) {
            if (!schnell(f.L, f.B, l, b))
                continue;
            SCOPED_TRACE(testing::Message() << f.L << "x" << f.B << " " << l << "x" << b);
            EXPECT_EQ(besteLage(f.L, f.B, l, b, true), LagenOrakel::besteLage(f.L, f.B, l, b, true));
            EXPECT_EQ(besteLage(f.L, f.B, l, b, false), LagenOrakel::besteLage(f.L, f.B, l, b, false));
        }

    // Random areas and cartons, small cartons on small areas included.
    SplitMix64 zufall{20240607};
    int verglichen = 0;
    while (verglichen < 600) {
        const std::int64_t L = zufall.ganz(1, 1300), B = zufall.ganz(1, 1100);
        const std::int64_t l = zufall.ganz(1, 700), b = zufall.ganz(1, 700);
        if (!schnell(L, B, l, b, 200))
            continue;
        ++verglichen;
        SCOPED_TRACE(testing::Message() << L << "x" << B << " " << l << "x" << b);
        EXPECT_EQ(besteLage(L, B, l, b, true), LagenOrakel::besteLage(L, B, l, b, true));
    }
}

// No state outlives a call: the same layers in any order of calls.
TEST(BesteLage, UnabhaengigVonFrueherenAufrufen) {
    const std::pair<std::int64_t, std::int64_t> kartons[] = {{61, 43}, {400, 300}, {97, 61}, {450, 350}};
    std::vector<Lage> vorwaerts;
    for (const auto& [l, b] : kartons)
        vorwaerts.push_back(besteLage(1200, 800, l, b, true));
    for (std::size_t i = std::size(kartons); i-- > 0;)
        EXPECT_EQ(besteLage(1200, 800, kartons[i].first, kartons[i].second, true), vorwaerts[i]);
}

TEST(BesteLage, JsonMitFeldnamen) {
    const Lage lage = besteLage(1200, 800, 500, 300, true);
    const Json::Wert j = schreibeLage(lage);
    EXPECT_EQ(j.at("schranke"), 6);
    EXPECT_EQ(j.at("rechtecke").at(1), (Json::Wert{{"x", 0}, {"y", 300}, {"dx", 300}, {"dy", 500}}));
    EXPECT_EQ(leseLage(Json::Leser(Json::lies(Json::schreibe(j)))), lage);
    EXPECT_THROW(leseLage(Json::Leser(Json::lies(R"({"rechtecke": [{"x": 0, "y": 0, "dx": 1.5, "dy": 2}],
                                                    "schranke": 1})"))),
                 JsonFehler);
}

TEST(Muster, KartonAufEuropalette) {
    const auto m = muster(palettenKarton(400, 300, 250).gewicht(10), euro(), 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->lage.anzahl(), 8);
    EXPECT_EQ(m->lagen, 6); // 1656 mm load height
    EXPECT_EQ(m->hoehe, 250);
    EXPECT_EQ(m->jePalette(), 48);

    // The allowance widens length and width only: 410 × 310 gives 6 per layer, the height stays 250.
    const auto mitZugabe = muster(palettenKarton(400, 300, 250).gewicht(10), euro(), 10);
    ASSERT_TRUE(mitZugabe);
    EXPECT_EQ(mitZugabe->lage.anzahl(), besteLage(1200, 800, 410, 310, true).anzahl());
    EXPECT_EQ(mitZugabe->hoehe, 250);

    // Without turning the carton is a plain grid with its length along the pallet's length.
    EXPECT_EQ(muster(palettenKarton(400, 300, 250).gewicht(10).drehung(Drehung::keine), euro(), 0)->lage,
              besteLage(1200, 800, 400, 300, false));
}

TEST(Muster, LagenNachHoeheStapelbarkeitUndGewicht) {
    struct Fall {
        const char* name;
        Pakettyp typ;
        std::optional<double> palettenLast;
        std::int64_t lagen, jeLage;
    };
    auto mitAuflast = [](double auflast) {
        Pakettyp t = palettenKarton(400, 300, 250).gewicht(10);
        t.maxAuflast = auflast;
        return t;
    };
    const Fall faelle[] = {
        {"nicht stapelbar", palettenKarton(400, 300, 250).gewicht(10).stapelbar(false), {}, 1, 8},
        {"gewichtslos", palettenKarton(400, 300, 250), {}, 6, 8},
        {"gewichtslos nicht stapelbar", palettenKarton(400, 300, 250).stapelbar(false), {}, 1, 8},
        {"nur Boden", palettenKarton(400, 300, 250).gewicht(10).nurBoden(), {}, 1, 8},
        {"Auflast 0", mitAuflast(0), {}, 1, 8},
        {"Auflast doppeltes Gewicht", mitAuflast(20), {}, 3, 8},
        {"Palette traegt 4 Lagen", palettenKarton(400, 300, 250).gewicht(10), 320.0, 4, 8},
        {"Palette traegt keine volle Lage", palettenKarton(400, 300, 250).gewicht(10), 55.0, 1, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Palette p = euro();
        if (f.palettenLast)
            p.maxGewicht = *f.palettenLast;
        const auto m = muster(f.typ, p, 0);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->lagen, f.lagen);
        EXPECT_EQ(m->lage.anzahl(), f.jeLage);
        EXPECT_EQ(m->lage.schranke, 8);
    }

    // A partial layer keeps the first cartons of the pattern.
    Palette leicht = euro();
    leicht.maxGewicht = 55;
    const auto teil = muster(palettenKarton(400, 300, 250).gewicht(10), leicht, 0);
    const auto voll = besteLage(1200, 800, 400, 300, true).rechtecke;
    EXPECT_EQ(teil->lage.rechtecke, std::vector<Rechteck>(voll.begin(), voll.begin() + 5));
}

TEST(Muster, KeinMuster) {
    Palette zuLeicht = euro();
    zuLeicht.maxGewicht = 5; // below one carton
    EXPECT_FALSE(muster(palettenKarton(400, 300, 250).gewicht(10), zuLeicht, 0));
    // Taller than the load height in every allowed orientation.
    EXPECT_FALSE(muster(palettenKarton(400, 300, 1700).gewicht(10), euro(), 0));
    EXPECT_FALSE(muster(palettenKarton(1700, 1800, 1700).gewicht(10).drehung(Drehung::alle), euro(), 0));
    // Larger than the pallet area, and a type without height.
    EXPECT_FALSE(muster(palettenKarton(1300, 900, 250).gewicht(10), euro(), 0));
    EXPECT_FALSE(muster(palettenKarton(400, 300, 0).gewicht(10), euro(), 0));
}

TEST(Muster, KippenUndGleichstand) {
    // 400 × 300 × 400: standing gives 8 × 3 = 24 at 400 mm; on its side 400 × 400 gives 6 × 4 = 24 at 300 mm.
    // On a tie the earlier orientation stays.
    Palette p = euro();
    p.maxHoehe = p.eigenhoehe + 1200;
    const auto gleich = muster(palettenKarton(400, 300, 400).drehung(Drehung::alle), p, 0);
    ASSERT_TRUE(gleich);
    EXPECT_EQ(gleich->jePalette(), 24);
    EXPECT_EQ(gleich->hoehe, 400);

    // 1000 × 200 × 100, not stackable: flat it holds few per layer, on its end (200 × 100, 1000 mm high) 48.
    const auto gekippt =
        muster(palettenKarton(1000, 200, 100).drehung(Drehung::alle).stapelbar(false), euro(), 0);
    ASSERT_TRUE(gekippt);
    EXPECT_EQ(gekippt->hoehe, 1000);
    EXPECT_EQ(gekippt->lagen, 1);
    EXPECT_EQ(gekippt->lage, besteLage(1200, 800, 200, 100, true));
    EXPECT_EQ(gekippt->jePalette(), 48);
    // A floor-only carton, stackable or not, gets one layer too, so the same orientation wins.
    EXPECT_EQ(muster(palettenKarton(1000, 200, 100).drehung(Drehung::alle).nurBoden(), euro(), 0), gekippt);
}
