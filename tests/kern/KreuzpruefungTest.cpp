// The placement search and the rule checker judge the same rules from two sides: the search builds loads box
// by box, the checker judges finished loads from scratch. A load the fleet filling builds under random rules
// must therefore pass every check the search enforces (everything but the axle loads, which only the search's
// cost weighs). A disagreement is a fault in one of the two.

#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace TovaroKern;

TEST(Kreuzpruefung, LadungenDerFuhrparkfuellungSindRegelkonform) {
    SplitMix64 g{2024};
    int geprueft = 0;
    for (int n = 0; n < 400; ++n) {
        std::vector<Pakettyp> typen;
        for (std::int64_t i = g.ganz(1, 5); i-- > 0;) {
            Pakettyp t;
            t.id = UUID::zufaellig();
            t.name = "T";
            t.laenge = 100 * g.ganz(2, 14), t.breite = 100 * g.ganz(2, 10), t.hoehe = 100 * g.ganz(2, 10);
            t.gewicht = static_cast<double>(g.ganz(1, 400));
            t.anzahl = g.ganz(1, 12);
            t.drehung = static_cast<Drehung>(g.ganz(3));
            t.stapelbar = g.ganz(4) != 0;
            if (g.ganz(3) == 0)
                t.maxAuflast = static_cast<double>(g.ganz(0, 800));
            t.nurBoden = g.ganz(6) == 0;
            t.abladestelle = g.ganz(1, 3);
            typen.push_back(t);
        }
        std::vector<Fahrzeug> fahrzeuge;
        for (std::int64_t i = g.ganz(1, 2); i-- > 0;) {
            Fahrzeug f;
            f.id = UUID::zufaellig();
            f.name = "F";
            f.laenge = 100 * g.ganz(20, 80), f.breite = 100 * g.ganz(15, 25), f.hoehe = 100 * g.ganz(15, 27);
            f.nutzlast = static_cast<double>(g.ganz(500, 6000));
            f.zugang = static_cast<Zugang>(g.ganz(3));
            if (g.ganz(2) == 0)
                f.tuerBreite = 100 * g.ganz(8, 25);
            if (g.ganz(3) == 0)
                f.tuerHoehe = 100 * g.ganz(12, 27);
            if (g.ganz(2) == 0) { // a pair of wheel arches
                const std::int64_t x = 100 * g.ganz(5, 15), l = 100 * g.ganz(5, 10), b = 100 * g.ganz(2, 3);
                f.hindernisse = {{x, 0, 0, l, b, 300}, {x, f.breite - b, 0, l, b, 300}};
            }
            fahrzeuge.push_back(f);
        }
        const Regeln regeln{0.4 + 0.6 * g.kommazahl(), g.ganz(2) == 0, g.ganz(2) == 0, 10 * g.ganz(0, 3),
                            Verteilung::ersteVoll};
        std::vector<std::int64_t> folge;
        for (std::size_t i = 0; i < fahrzeuge.size(); ++i)
            folge.push_back(static_cast<std::int64_t>(i));
        std::vector<Stueck> reihe =
            standardReihenfolge(alleStuecke(typen), typen, regeln.abladestellenBeachten);
        if (g.ganz(2) == 0)
            g.mische(reihe);
        std::optional<std::vector<std::optional<std::int64_t>>> ausr;
        if (g.ganz(2) == 0) {
            ausr.emplace();
            for (std::size_t i = 0; i < reihe.size(); ++i)
                ausr->push_back(g.ganz(2) ? std::nullopt : std::optional<std::int64_t>(g.ganz(6)));
        }
        const Ergebnis e =
            Aufbau::planeFuhrpark(typen, fahrzeuge, folge, regeln, reihe, ausr, g.ganz(3), 6, {},
                                  g.ganz(2) ? std::optional<SplitMix64>(SplitMix64{g.next()}) : std::nullopt);
        const auto befunde = Pruefer::pruefe(e, typen, fahrzeuge, regeln);
        ASSERT_EQ(befunde.size(), e.ladungen.size());
        for (std::size_t l = 0; l < befunde.size(); ++l)
            for (const Verstoss& v : befunde[l]) {
                ASSERT_EQ(v.art, Verstoss::Art::achslast)
                    << "request " << n << ", load " << l << ": " << v.description();
            }
        geprueft += static_cast<int>(e.ladungen.size());
    }
    EXPECT_GT(geprueft, 400); // the instances really produce loads
}
