#include "LagenOrakel.hpp"

#include "Testdaten.hpp"

#include <gtest/gtest.h>

using namespace TovaroKern;
using namespace TovaroKern::Test;
using Palettierung::muster;
using Palettierung::quader;
using Palettierung::stapel;
using Palettierung::Stapel;

namespace {

// The cartons of a stack as the rule checker takes them: one type, numbered in order.
std::vector<Platzierung> kartons(const Stapel& s, const Palette& palette) {
    std::vector<Platzierung> p;
    for (const Quader& q : quader(s, palette))
        p.push_back({{0, static_cast<std::int64_t>(p.size())}, q});
    return p;
}

std::vector<Quader> boxen(const std::vector<Platzierung>& p) {
    std::vector<Quader> q;
    for (const auto& k : p)
        q.push_back(k.quader);
    return q;
}

} // namespace

// The bond stays where it keeps the rules among the cartons; where it breaks the support share or a carton's
// maximum load on top the layers stand straight, with the pattern's count; only where straight columns break
// a rule too does the stack lose layers (and a single layer cartons).
TEST(Stapel, VerbundGeradeOderNiedriger) {
    Palette schwer = euro();
    schwer.maxGewicht = 1e6;
    Palette knapp = euro();
    knapp.maxGewicht =
        8000 - 5e-6; // eight cartons of 1000 kg pass the layer count's tolerance, not the checker's
    struct Fall {
        const char* name;
        Pakettyp typ;
        Palette palette;
        double auflage;
        bool wortlautRegelgerecht; // the stack as the pallet asks for it
        bool verbund;
        std::int64_t lagen, jeLage;
    };
    const Fall faelle[] = {
        // 8 cartons cover the Euro pallet's area, so the turned layer lies on the cartons' own places.
        {"deckende Lage", palettenKarton(400, 300, 250).gewicht(10).maxAuflast(50), euro(), 0.75, true, true,
         6, 8},
        // 3 × 2 unturned cartons leave a strip of 200 mm; turned, the far row rests on a third of its base.
        {"Auflage", palettenKarton(400, 300, 200).gewicht(10).drehung(Drehung::keine), euro(), 0.75, false,
         false, 8, 6},
        {"Auflage erlaubt", palettenKarton(400, 300, 200).gewicht(10).drehung(Drehung::keine), euro(), 0.3,
         true, true, 8, 6},
        // A third of the base and 0.6 millionths of a square millimetre more: within the checker's tolerance.
        {"Auflage in der Toleranz", palettenKarton(400, 300, 200).gewicht(10).drehung(Drehung::keine), euro(),
         1.0 / 3 + 5e-12, true, true, 8, 6},
        // The same with a third of the base enough, but seven cartons' weight at most on each: the far row
        // passes all of its load onto the middle row.
        {"Auflast", palettenKarton(400, 300, 200).gewicht(10).drehung(Drehung::keine).maxAuflast(70), euro(),
         0.3, false, false, 8, 6},
        {"Auflage ueber der ganzen Grundflaeche", palettenKarton(400, 300, 250).gewicht(10), euro(), 1.5,
         false, false, 1, 8},
        // 1999.9999985 / 2000 rounds up to one carton on top within the layer count's tolerance.
        {"Auflast knapp", palettenKarton(400, 300, 250).gewicht(2000).maxAuflast(1999.9999985), schwer, 0,
         false, false, 1, 8},
        {"Palettenlast knapp", palettenKarton(400, 300, 250).gewicht(1000), knapp, 0, false, false, 1, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Regeln r = regeln(f.auflage);
        const auto m = muster(f.typ, f.palette, 0);
        ASSERT_TRUE(m);
        EXPECT_EQ(LagenOrakel::regelgerecht(LagenOrakel::stapelKartons(*m, f.palette.verbund, f.palette),
                                            f.typ, f.palette, r),
                  f.wortlautRegelgerecht);
        const Stapel s = stapel(*m, f.typ, f.palette, r);
        EXPECT_EQ(s.verbund, f.verbund);
        EXPECT_EQ(s.muster.lagen, f.lagen);
        EXPECT_EQ(s.muster.lage.anzahl(), f.jeLage);
        EXPECT_EQ(s.muster.hoehe, m->hoehe);
        EXPECT_EQ(s.muster.lage.schranke, m->lage.schranke);
        EXPECT_TRUE(LagenOrakel::regelgerecht(kartons(s, f.palette), f.typ, f.palette, r));
        if (f.wortlautRegelgerecht) {
            EXPECT_EQ(s, (Stapel{*m, f.palette.verbund}));
        }
    }
}

TEST(Stapel, QuaderLageFuerLage) {
    const auto m = muster(palettenKarton(400, 300, 250).gewicht(10), euro(), 0);
    ASSERT_TRUE(m);
    const std::vector<Quader> verbund = quader(Stapel{*m, true}, euro());
    ASSERT_EQ(verbund.size(), 48u);
    EXPECT_EQ(verbund[0], (Quader{0, 0, 0, 300, 400, 250}));
    // The second layer's first carton is the first rectangle turned by a half turn, one layer up.
    EXPECT_EQ(verbund[8], (Quader{900, 400, 250, 300, 400, 250}));
    EXPECT_EQ(verbund[47].z, 1250);
    const std::vector<Quader> gerade = quader(Stapel{*m, false}, euro());
    EXPECT_EQ(gerade[8], (Quader{0, 0, 250, 300, 400, 250}));
}

// The fast stacking agrees with the plain one, which asks the rule checker itself, over random cartons,
// pallets and rules; the stack the pallet asks for stays exactly as it was wherever the checker accepts it.
TEST(Stapel, GleichWieDerPruefer) {
    SplitMix64 zufall{20250314};
    const double auflagen[] = {0, 0.3, 0.5, 0.7, 0.75, 0.8, 0.9, 1.0, 1.2};
    const Drehung drehungen[] = {Drehung::keine, Drehung::hochachse, Drehung::alle};
    int verglichen = 0, verbund = 0, gerade = 0, niedriger = 0;
    while (verglichen < 400) {
        Palette p = Palettenvorlagen::alle()[static_cast<std::size_t>(zufall.ganz(3))];
        p.verbund = zufall.ganz(4) != 0;
        p.ueberstand = zufall.ganz(3) == 0 ? zufall.ganz(0, 60) : 0;
        if (zufall.ganz(3) == 0)
            p.maxGewicht = static_cast<double>(zufall.ganz(50, 2000));
        Typ t = palettenKarton(zufall.ganz(150, 700), zufall.ganz(100, 600), zufall.ganz(80, 700));
        t.drehung(drehungen[zufall.ganz(3)]).stapelbar(zufall.ganz(8) != 0).nurBoden(zufall.ganz(8) == 0);
        const double g = zufall.ganz(10) == 0 ? 0.0 : 0.5 + zufall.kommazahl() * 40;
        t.gewicht(g);
        if (zufall.ganz(2) == 0)
            t.maxAuflast(zufall.ganz(3) == 0 ? g * static_cast<double>(zufall.ganz(0, 8))
                                             : zufall.kommazahl() * 300);
        const Regeln r{zufall.ganz(5) == 0 ? zufall.kommazahl() : auflagen[zufall.ganz(9)], false, false,
                       zufall.ganz(3) == 0 ? zufall.ganz(0, 30) : 0, Verteilung::ersteVoll};
        const Pakettyp typ = t;
        const auto m = muster(typ, p, r.zugabe);
        if (!m || m->jePalette() > 240)
            continue;
        ++verglichen;
        SCOPED_TRACE(testing::Message()
                     << typ.laenge << "x" << typ.breite << "x" << typ.hoehe << " "
                     << static_cast<int>(typ.drehung) << " g " << g << " auflage " << r.mindestAuflage
                     << " palette " << p.name << " verbund " << p.verbund);
        const Stapel schnell = stapel(*m, typ, p, r);
        const Stapel schlicht = LagenOrakel::stapel(*m, typ, p, r);
        EXPECT_EQ(schnell, schlicht);
        EXPECT_EQ(quader(schnell, p), boxen(LagenOrakel::stapelKartons(schnell.muster, schnell.verbund, p)));
        const bool wortlaut =
            LagenOrakel::regelgerecht(LagenOrakel::stapelKartons(*m, p.verbund, p), typ, p, r);
        if (wortlaut) {
            EXPECT_EQ(quader(schnell, p), boxen(LagenOrakel::stapelKartons(*m, p.verbund, p)));
        }
        verbund += schnell.verbund;
        gerade += !wortlaut && schnell.muster == *m;
        niedriger += schnell.muster != *m;
    }
    // The cases reach every outcome.
    EXPECT_GT(verbund, 20);
    EXPECT_GT(gerade, 20);
    EXPECT_GT(niedriger, 0);
}
