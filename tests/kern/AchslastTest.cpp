#include "TovaroKern/TovaroKern.hpp"

#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace TovaroKern;
using namespace TovaroKern::Test;
using G = Achslasten::Groesse;

namespace {

// The example vehicle: 7200 × 2450 × 2500 mm, 9000 kg payload, the example axles.
const Fahrzeug beispielWagen = Wagen(7200, 2450, 2500).nutzlast(9000).achsen(beispielAchsen());

Ladung ladungBei(std::int64_t x) {
    return {0, {{{0, 0}, {x, 0, 0, 1200, 2400, 1000}}}, 0};
}

} // namespace

TEST(Achslast, MotorwagenDesBeispiels) {
    const Achslasten r = Achslast::berechne(beispielAchsen(), 9000, 3600);
    ASSERT_EQ(r.posten.size(), 3u);
    EXPECT_NEAR(r.posten[0].last, 4800 + 9000 * 700.0 / 5500.0, 1e-9);  // 5945.45…
    EXPECT_NEAR(r.posten[1].last, 3200 + 9000 * 4800.0 / 5500.0, 1e-9); // 11054.54…
    EXPECT_NEAR(r.posten[2].last, 17000, 1e-9);
    EXPECT_EQ((std::vector{r.posten[0].groesse, r.posten[1].groesse, r.posten[2].groesse}),
              (std::vector{G::vorne, G::hinten, G::gesamt}));
    EXPECT_EQ((std::vector{r.posten[0].achsen, r.posten[1].achsen, r.posten[2].achsen}),
              (std::vector<std::int64_t>{1, 1, 0}));
    EXPECT_EQ(r.posten[1].grenze, 11500);
    EXPECT_TRUE(r.inOrdnung());
    EXPECT_EQ(r.abweichung, 0);
    EXPECT_FALSE(r.postenVon(G::aggregat));

    // The same from a load whose centre lies at 3600 (a box of 1200 mm at x 3000).
    Pakettyp t = Typ(1200, 2400, 1000).gewicht(9000).stapelbar();
    const auto aus = Achslast::berechne(ladungBei(3000), {t}, beispielWagen);
    ASSERT_TRUE(aus);
    EXPECT_NEAR(aus->postenVon(G::vorne)->last, r.posten[0].last, 1e-9);
    Fahrzeug ohne = beispielWagen;
    ohne.achsen.reset();
    EXPECT_FALSE(Achslast::berechne(ladungBei(3000), {t}, ohne));

    // Behind the rear axle the front axle gets a negative share and drops below its empty load.
    const Achslasten hinten = Achslast::berechne(beispielAchsen(), 1000, 5400);
    EXPECT_LT(hinten.posten[0].last, 4800);
}

TEST(Achslast, SattelzugVonHandGerechnet) {
    Achsen a(Achsen::Art::sattelzug);
    a.koenigszapfen = 500, a.aggregat = 10500; // span 10000
    a.radstand = 3600, a.sattelvormass = 600;  // 1/6 of the king-pin load to the front axle
    a.leerVorne = 5000, a.leerHinten = 3000, a.leerZapfen = 2000, a.leerAggregat = 4000;
    a.achsenHinten = 0; // counts as one axle
    // Payload 20000 at 4500: 0.6 on the king pin, 0.4 on the semitrailer axles.
    const Achslasten r = Achslast::berechne(a, 20000, 4500);
    ASSERT_EQ(r.posten.size(), 5u);
    const std::pair<G, double> erwartet[] = {{G::vorne, 5000 + 2000 / 6.0 + 2000},
                                             {G::hinten, 3000 + 2000 * 5 / 6.0 + 10000},
                                             {G::aggregat, 4000 + 8000},
                                             {G::sattellast, 2000 + 12000},
                                             {G::gesamt, 34000}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r.posten[i].groesse, erwartet[i].first);
        EXPECT_NEAR(r.posten[i].last, erwartet[i].second, 1e-9) << name(erwartet[i].first);
    }
    EXPECT_EQ(r.postenVon(G::hinten)->achsen, 1);
    EXPECT_EQ(r.postenVon(G::aggregat)->achsen, 3);

    // No usable span: no groups, nothing out of order.
    Achsen ohneRadstand = a;
    ohneRadstand.radstand = 0;
    Achsen gleich = beispielAchsen();
    gleich.hinterachse = gleich.vorderachse;
    for (const Achsen& x : {ohneRadstand, gleich}) {
        const Achslasten leer = Achslast::berechne(x, 5000, 1000);
        EXPECT_TRUE(leer.posten.empty());
        EXPECT_EQ(leer.abweichung, 0);
        EXPECT_TRUE(leer.inOrdnung());
    }
}

TEST(Achslast, ToleranzMindestanteileUndAbweichung) {
    // Tolerance 5 % while the total weight is within its limit; king pin and total never get it.
    Achsen a(Achsen::Art::sattelzug);
    a.koenigszapfen = 500, a.aggregat = 10500, a.radstand = 3600, a.sattelvormass = 600;
    a.toleranzAchslast = 0.05;
    a.grenzeVorne.technisch = 7000, a.grenzeSattellast.technisch = 10000;
    a.grenzeGesamt.gesetzlich = 40000;
    const Achslasten innen = Achslast::berechne(a, 40000 + 1e-6, 5000);
    EXPECT_DOUBLE_EQ(*innen.postenVon(G::vorne)->grenze, 7000 * 1.05);
    EXPECT_EQ(innen.postenVon(G::sattellast)->grenze, 10000);
    EXPECT_EQ(innen.postenVon(G::gesamt)->grenze, 40000);
    const Achslasten ueber = Achslast::berechne(a, 40000 + 2e-6, 5000);
    EXPECT_EQ(ueber.postenVon(G::vorne)->grenze, 7000);

    // 1e-6 kg over a limit is not exceeded but already counts in the deviation.
    Achsen m = beispielAchsen();
    const double knapp = 10000 + 1e-6;
    m.grenzeGesamt.technisch = 10000;
    const Achslasten k = Achslast::berechne(m, knapp - 8000, 3600);
    EXPECT_FALSE(k.postenVon(G::gesamt)->ueberschritten());
    EXPECT_TRUE(k.inOrdnung());
    EXPECT_GT(k.abweichung, 0);

    // Least shares: the front axle must carry 40 % of the total. A load right over the rear axle leaves it
    // 4800 of 17000; the deviation is the relative shortfall, plus the rear axle's excess.
    m = beispielAchsen();
    m.mindestAnteilLenkachse = 0.4;
    m.mindestAnteilAntrieb = 0.1;
    const Achslasten min = Achslast::berechne(m, 9000, 4300);
    const auto vorne = *min.postenVon(G::vorne);
    EXPECT_NEAR(*vorne.minimum, 6800, 1e-9);
    EXPECT_TRUE(vorne.unterschritten());
    EXPECT_NEAR(*min.postenVon(G::hinten)->minimum, 1700, 1e-9);
    EXPECT_FALSE(min.postenVon(G::gesamt)->minimum);
    EXPECT_FALSE(min.inOrdnung());
    EXPECT_NEAR(min.abweichung, 2000.0 / 6800 + (12200 - 11500) / 11500.0, 1e-12);
}

TEST(Achslast, Kurve) {
    const auto k = Achslast::kurve(beispielAchsen(), 6000, 9000, 60);
    ASSERT_EQ(k.size(), 61u);
    for (std::size_t i = 0; i < k.size(); ++i)
        EXPECT_EQ(k[i].x, 100.0 * static_cast<double>(i));
    // At 3600 the payload limits; at the rear end the rear axle does: (11500 − 3200) / (7200 / 5500).
    EXPECT_EQ(k[36].gmax, 9000);
    EXPECT_NEAR(k[60].gmax, 8300 / (7200 / 5500.0), 1e-9);

    // 0 steps: the single point x = 0, no division by the step count.
    const auto eins = Achslast::kurve(beispielAchsen(), 6000, 9000, 0);
    ASSERT_EQ(eins.size(), 1u);
    EXPECT_EQ(eins[0].x, 0);
    EXPECT_FALSE(std::isnan(eins[0].gmax));

    // An empty front axle already over its limit admits no payload anywhere: where its share is not positive
    // (from the rear axle on) by the empty-load test, ahead of it because the bound falls below 0.
    Achsen schwer = beispielAchsen();
    schwer.leerVorne = 8000;
    for (const auto& p : Achslast::kurve(schwer, 6000, 9000, 60))
        EXPECT_EQ(p.gmax, 0) << p.x;
}

TEST(Achslast, VerschiebungZurTuer) {
    const std::vector<Pakettyp> typen{Typ(1200, 2400, 1000).gewicht(9000).stapelbar()};
    const Regeln regeln{0.8, false, true, 0, Verteilung::ersteVoll};
    const Fahrzeug f = beispielWagen;

    EXPECT_EQ(Achslast::verschiebung(ladungBei(3000), typen, f, regeln), 0);
    // From x 0 (centre 600) the front axle is in order first at centre 2650: 9000 · 1650 / 5500 = 2700.
    EXPECT_EQ(Achslast::verschiebung(ladungBei(0), typen, f, regeln), 2050);

    // A wheel arch in the way: offsets 2050 … 2990 overlap it, the first clear one passes.
    Fahrzeug bogen = f;
    bogen.hindernisse = {{2000, 0, 0, 1000, 300, 300}};
    EXPECT_EQ(Achslast::verschiebung(ladungBei(0), typen, bogen, regeln), 3000);

    // A violation the load already has (its box turned against its type) does not block the shift.
    Pakettyp gedreht = Typ(1200, 2400, 1000).gewicht(9000).stapelbar();
    gedreht.laenge = 2400, gedreht.breite = 1200;
    EXPECT_EQ(Achslast::verschiebung(ladungBei(0), {gedreht}, f, regeln), 2050);

    // Not enough room: 800 mm free cannot bring the centre to 2650.
    Fahrzeug kurz = f;
    kurz.laenge = 2000;
    EXPECT_FALSE(Achslast::verschiebung(ladungBei(0), typen, kurz, regeln));
    // Does not apply: no axles, no placements, no weight.
    Fahrzeug ohne = f;
    ohne.achsen.reset();
    EXPECT_FALSE(Achslast::verschiebung(ladungBei(0), typen, ohne, regeln));
    EXPECT_FALSE(Achslast::verschiebung(Ladung{0, {}, 0}, typen, f, regeln));
    EXPECT_FALSE(Achslast::verschiebung(ladungBei(0), {Typ(1200, 2400, 1000).stapelbar()}, f, regeln));

    const Ladung v = Achslast::verschoben(ladungBei(100), 250);
    EXPECT_EQ(v, (Ladung{0, {{{0, 0}, {350, 0, 0, 1200, 2400, 1000}}}, 0}));
}

TEST(Zusatzterme, StandardMittelUeberAlleLadungen) {
    std::function<Zusatzterme(const Ergebnis&)> erzeuger;
    {
        // The producer owns its copies: it outlives the lists it was made from.
        Fahrzeug f = beispielWagen;
        f.breite = 2401; // odd: the centre line lies at 1200.5
        f.achsen->grenzeVorne = {};
        f.achsen->grenzeHinten = {};
        Pakettyp t =
            Typ(1200, 2400, 1000).gewicht(11000).stapelbar(); // total 19000 over 18000: deviation 1/18
        t.breite = 1201;
        erzeuger = Zusatzterme::standard({t}, {f});
    }
    EXPECT_EQ(erzeuger(Ergebnis{}), Zusatzterme{});

    const Ladung ladung{0, {{{0, 0}, {3000, 0, 0, 1200, 1201, 1000}}}, 0};
    const Ergebnis e{{ladung, Ladung{0, {}, 0}}, {}, std::nullopt, std::nullopt};
    const Zusatzterme z = erzeuger(e);
    EXPECT_NEAR(z.a, 1.0 / 18, 1e-15);
    EXPECT_DOUBLE_EQ(z.s, 600.0 / 1200.5 / 2); // halved by the empty load
    EXPECT_DOUBLE_EQ(z.h, 500.0 / 2500 / 2);
    EXPECT_EQ(z.f, 0);
}
