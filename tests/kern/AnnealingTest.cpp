#include "PlanerHilfe.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

// Mixed cartons in two vehicle kinds: enough freedom that moves change the plan.
Planungsauftrag gemischt(std::optional<std::int64_t> iterationen) {
    return auftrag({karton(600, 400, 400).anzahl(9).gewicht(20), karton(500, 500, 300).anzahl(7).gewicht(15),
                    karton(800, 300, 300).anzahl(6).gewicht(8)},
                   {Wagen(1200, 1000, 1000).kosten(300.0), Wagen(1600, 1000, 1000).kosten(400.0)},
                   iterationen);
}

Loesung startVon(const Bewerter& b, const Planungsauftrag& a) {
    return Planer::start(b, standardReihenfolge(alleStuecke(a.typen), a.typen, false)).first;
}

// What a driver's run needs besides the request; one run is made with it and its slot returned.
struct Lauf {
    std::int64_t sequenz = 0;
    std::uint64_t slotAnfang = 0, slotEnde = 0;
    std::optional<std::int64_t> fruehStopp;
    const Abbruch* abbruch = nullptr;
    Fortschritt fortschritt;

    Laufergebnis mache(const Planungsauftrag& a, const Bewerter& b, const Loesung& loesung, std::int64_t r,
                       Annealing::Berichtsstand& bericht) const {
        Ergebnis plan = b.dekodiere(loesung);
        const double kosten = b.kosten(plan);
        return mache(a, b, Planer::Startplan{loesung, std::move(plan), kosten}, r, bericht);
    }
    Laufergebnis mache(const Planungsauftrag& a, const Bewerter& b, const Planer::Startplan& start,
                       std::int64_t r, Annealing::Berichtsstand& bericht) const {
        Annealing::Ergebnisfaecher faecher;
        faecher.faecher.resize(static_cast<std::size_t>(r + 1));
        const Annealing::Laufrahmen rahmen{.sequenz = sequenz,
                                           .start = start,
                                           .bewerter = b,
                                           .auftrag = a,
                                           .slotAnfang = slotAnfang,
                                           .slotEnde = slotEnde,
                                           .fruehStopp = fruehStopp,
                                           .abbruch = abbruch,
                                           .fortschritt = &fortschritt,
                                           .bericht = bericht,
                                           .suchStart = slotAnfang,
                                           .frist = slotEnde,
                                           .zaehlFrist = std::nullopt,
                                           .schranke = 7,
                                           .faecher = faecher};
        Annealing::lauf(rahmen, r);
        return faecher.faecher[static_cast<std::size_t>(r)].value();
    }
    Laufergebnis mache(const Planungsauftrag& a, const Bewerter& b, const Loesung& start,
                       std::int64_t r) const {
        Annealing::Berichtsstand bericht;
        return mache(a, b, start, r, bericht);
    }
};

void erwarteGleich(const Laufergebnis& x, const Laufergebnis& y) {
    EXPECT_EQ(x.kosten, y.kosten);
    EXPECT_EQ(x.loesung, y.loesung);
    EXPECT_EQ(x.ergebnis, y.ergebnis);
    EXPECT_EQ(x.iterationen, y.iterationen);
    EXPECT_EQ(x.angenommen, y.angenommen);
    EXPECT_EQ(x.verschlechterungen, y.verschlechterungen);
    EXPECT_TRUE(gleich(x.angenommeneVerschlechterungen.anfang, y.angenommeneVerschlechterungen.anfang));
    EXPECT_TRUE(gleich(x.angenommeneVerschlechterungen.ende, y.angenommeneVerschlechterungen.ende));
    EXPECT_EQ(x.t0, y.t0);
    EXPECT_EQ(x.t1, y.t1);
}

} // namespace

// The run keeps its best candidate, its plan and its cost consistent, never ends above the start, and repeats
// exactly for the same seed. Without moves (0 or fewer) it returns the start with no ratios and the start
// temperature as end temperature.
TEST(Annealing, LaufBleibtStimmigUndWiederholbar) {
    const Planungsauftrag a = gemischt(std::nullopt);
    const Bewerter b = bewerterFuer(a);
    const Loesung start = startVon(b, a);
    const double c0 = b.kosten(b.dekodiere(start));

    for (const std::int64_t n : {-3, 0, 1, 300}) {
        SCOPED_TRACE(n);
        const Laufergebnis e = Annealing::lauf(start, b, 42, n);
        EXPECT_EQ(e.iterationen, std::max<std::int64_t>(n, 0));
        EXPECT_LE(e.kosten, c0);
        EXPECT_EQ(e.ergebnis, b.dekodiere(e.loesung));
        EXPECT_EQ(e.kosten, b.kosten(e.ergebnis));
        EXPECT_LE(e.angenommen, e.iterationen);
        EXPECT_LE(e.verschlechterungen, e.iterationen);
        EXPECT_TRUE(e.t0 >= 1e-6 && e.t0 <= 1e6) << e.t0;
        EXPECT_TRUE(std::isnan(e.angenommeneVerschlechterungen.anfang) || n >= 20);
        if (n < 1) {
            EXPECT_EQ(e.loesung, start);
            EXPECT_EQ(e.t1, e.t0);
            EXPECT_EQ(e.angenommen, 0);
            EXPECT_TRUE(std::isnan(e.angenommeneVerschlechterungen.ende));
        }
        if (n == 1) {
            EXPECT_TRUE(std::isnan(e.angenommeneVerschlechterungen.anfang)); // the one move is late
        }
        erwarteGleich(e, Annealing::lauf(start, b, 42, n));
    }
}

// Without pieces every neighbour only changes the placement rule and costs the same: no rise, T0 = 10.
TEST(Annealing, OhneAnstiegIstDieStarttemperaturZehn) {
    const Planungsauftrag a = auftrag({}, {Wagen(1000, 1000, 1000)}, 50);
    const Bewerter b = bewerterFuer(a);
    const Laufergebnis e = Annealing::lauf(startVon(b, a), b, 7, 50);
    EXPECT_EQ(e.t0, 10.0);
    EXPECT_EQ(e.verschlechterungen, 0);
    EXPECT_EQ(e.ergebnis, Ergebnis{});
}

// In iteration mode with regulated cooling, no token, no report and no early stop, the driver's run r of
// sequence k is the plain run seeded with r + 1000 k + seed; run 1000 of sequence 0 and run 0 of sequence 1
// share their seed.
TEST(AnnealingLauf, SaatUndSchleifeWieDerSchlichteLauf) {
    Planungsauftrag a = gemischt(120);
    a.kuehlung = Kuehlung::geregelt;
    a.seed = 0xFFFF'FFFF'FFFF'FFFEull; // the addition wraps
    const Bewerter b = bewerterFuer(a);
    const Loesung start = startVon(b, a);
    Lauf lauf;
    lauf.sequenz = 1;
    const Laufergebnis r0k1 = lauf.mache(a, b, start, 0);
    erwarteGleich(r0k1, Annealing::lauf(start, b, 1000 + a.seed, 120));
    lauf.sequenz = 0;
    erwarteGleich(r0k1, lauf.mache(a, b, start, 1000));
    erwarteGleich(lauf.mache(a, b, start, 3), Annealing::lauf(start, b, 3 + a.seed, 120));
}

// A token set before the run stops it before its first move: the start candidate comes back.
TEST(AnnealingLauf, GesetzterAbbruchGibtDenStartZurueck) {
    const Planungsauftrag a = gemischt(1000);
    const Bewerter b = bewerterFuer(a);
    const Loesung start = startVon(b, a);
    Abbruch abbruch;
    abbruch.ausloesen();
    Lauf lauf;
    lauf.abbruch = &abbruch;
    const Laufergebnis e = lauf.mache(a, b, start, 0);
    EXPECT_EQ(e.iterationen, 0);
    EXPECT_EQ(e.loesung, start);
    EXPECT_EQ(e.kosten, b.kosten(b.dekodiere(start)));
    EXPECT_EQ(e.t0,
              10.0); // no calibration trial either: the temperature of a run without moves is never used
}

// Time mode with an empty slot: the run takes the start as priced by the driver and decodes nothing, not even
// a calibration trial (the slot's end cuts every decoding), so it returns the start with T0 = 10.
TEST(AnnealingLauf, LeererSlotOhneVersuchUndOhneZug) {
    const Planungsauftrag a = gemischt(std::nullopt);
    Bewerter b = bewerterFuer(a);
    const Loesung loesung = startVon(b, a);
    const Ergebnis plan = b.dekodiere(loesung);
    const Planer::Startplan start{loesung, plan, b.kosten(plan)};
    auto aufrufe = std::make_shared<std::atomic<int>>(0);
    b.zusatz = [aufrufe](const Ergebnis&) {
        ++*aufrufe;
        return Zusatzterme{};
    };
    Lauf lauf;
    lauf.slotAnfang = lauf.slotEnde = Halt::uhr();
    Annealing::Berichtsstand bericht;
    const Laufergebnis e = lauf.mache(a, b, start, 0, bericht);
    EXPECT_EQ(e.iterationen, 0);
    EXPECT_EQ(*aufrufe, 0);
    EXPECT_EQ(e.t0, 10.0);
    EXPECT_EQ(e.ergebnis, plan);
    EXPECT_EQ(e.kosten, start.kosten);
}

// With a bound the run stops once its best has that many loads, nothing unplaced and axle term 0, but not
// before progress 0.1: with 1000 moves that is after move j = 100 (p = 100/999). An axle term above 0 keeps
// it going to the end.
TEST(AnnealingLauf, FruehStoppAmZielAbZehnProzent) {
    const Planungsauftrag a = auftrag({karton(500, 500, 500).anzahl(8)}, {Wagen(1000, 1000, 1000)}, 1000);
    Bewerter b = bewerterFuer(a);
    b.zusatz = {};
    const Loesung start = startVon(b, a);
    ASSERT_EQ(b.dekodiere(start).ladungen.size(), 1u);
    Lauf lauf;
    lauf.fruehStopp = 1;
    EXPECT_EQ(lauf.mache(a, b, start, 0).iterationen, 101);
    b.zusatz = [](const Ergebnis&) { return Zusatzterme{0, 0, 0, 0}; };
    EXPECT_EQ(lauf.mache(a, b, start, 0).iterationen, 101);
    b.zusatz = [](const Ergebnis&) { return Zusatzterme{0.5, 0, 0, 0}; };
    EXPECT_EQ(lauf.mache(a, b, start, 0).iterationen, 1000);
    lauf.fruehStopp = 0;
    b.zusatz = {};
    EXPECT_EQ(lauf.mache(a, b, start, 0).iterationen, 1000);
}

// A run reports its new bests through the shared report state: a strictly falling series of costs that match
// their plans, share 0 in iteration mode, and the first new best of a search is always reported.
TEST(AnnealingLauf, MeldetNeueBesteFallend) {
    Planungsauftrag a = gemischt(400);
    const Bewerter b = bewerterFuer(a);
    Loesung start = startVon(b, a);
    std::reverse(start.reihenfolge.begin(), start.reihenfolge.end()); // a poor start leaves room to improve
    const double c0 = b.kosten(b.dekodiere(start));
    std::vector<Zwischenstand> meldungen;
    Lauf lauf;
    lauf.fortschritt = [&](const Zwischenstand& z) { meldungen.push_back(z); };
    Annealing::Berichtsstand bericht;
    const Laufergebnis e = lauf.mache(a, b, start, 0, bericht);
    ASSERT_LT(e.kosten, c0);
    ASSERT_FALSE(meldungen.empty());
    double vorher = c0;
    for (const auto& z : meldungen) {
        EXPECT_LT(z.kosten, vorher);
        EXPECT_EQ(z.kosten, b.kosten(z.ergebnis));
        EXPECT_EQ(z.anteil, 0.0);
        EXPECT_EQ(z.schranke, 7);
        vorher = z.kosten;
    }
    EXPECT_EQ(bericht.kosten, meldungen.back().kosten);
}

// Regulated cooling aims at 0.4 × 0.0125^p with the ratio as the rule writes it: the quotient 0.005 / 0.4
// formed in floating point lies one step below 0.0125 and moves the target in the last bit at many p.
TEST(Annealing, ZielanteilMitDemVerhaeltnisDerRegel) {
    EXPECT_EQ(Annealing::zielanteil(0), 0.4);
    int abweichend = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double p = i / 1000.0;
        EXPECT_EQ(Annealing::zielanteil(p), 0.4 * std::pow(0.0125, p)) << p;
        abweichend += 0.4 * std::pow(0.005 / 0.4, p) != 0.4 * std::pow(0.0125, p);
    }
    EXPECT_GT(abweichend, 0) << "the table would not tell the two forms apart";
}

// A run stopped inside a decoding, at points spread over its calibration and its first moves (the token's
// stop after a number of placements): the cut decoding is no plan and never becomes the best; the run ends
// with the best complete plan it had, its candidate and its cost. Decoded without the prepared request, a cut
// filling holds only the loads it finished and nothing left over, which would price below every complete
// plan.
TEST(AnnealingLauf, GeschnitteneDekodierungWirdNieDasBeste) {
    const Planungsauftrag a = gemischt(1'000'000);
    Bewerter ohneVorbereitung = bewerterFuer(a);
    ohneVorbereitung.vorbereitung.reset();
    int inKalibrierung = 0, inZuegen = 0;
    for (const auto& [wie, b] :
         {std::pair{"prepared", bewerterFuer(a)}, std::pair{"plain", ohneVorbereitung}}) {
        const Loesung start = startVon(b, a);
        for (std::uint64_t n = 0; n < 2400; n += 131) {
            Abbruch abbruch;
            abbruch.haltNach(n);
            Lauf lauf;
            lauf.abbruch = &abbruch;
            const Laufergebnis e = lauf.mache(a, b, start, 0);
            SCOPED_TRACE(std::string(wie) + ", stopped after " + std::to_string(n) + " placements");
            EXPECT_EQ(e.ergebnis, b.dekodiere(e.loesung));
            EXPECT_EQ(e.kosten, b.kosten(e.ergebnis));
            erwarteVollstaendig(e.ergebnis, a.typen);
            if (HasFailure())
                return;
            ++(e.iterationen == 0 ? inKalibrierung : inZuegen);
        }
    }
    EXPECT_GT(inKalibrierung, 4);
    EXPECT_GT(inZuegen, 10);
}
