// Stopping a search: the token is heard inside every decoding, a search stopped before its first complete
// plan says so and reports nothing that looks like a plan, one stopped later reports its best plan, and the
// repair passes end at a stop with a plan of the same standing as their input.

#include "PlanerHilfe.hpp"

#include <chrono>
#include <future>
#include <string>
#include <thread>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

Planungsauftrag gemischt(std::optional<std::int64_t> iterationen) {
    return gemischteLadung(iterationen, 3);
}

// A trailer load of parcels as they come: `stueck` pieces of 150 sizes from 200 to 800 mm, every rotation,
// 80 % support and a loadable order. One fleet filling of it makes millions of placements.
Planungsauftrag paketladung(std::int64_t stueck) {
    SplitMix64 z{28};
    std::vector<Pakettyp> typen;
    constexpr std::int64_t arten = 150;
    for (std::int64_t i = 0; i < arten; ++i)
        typen.push_back(karton(z.ganz(200, 800), z.ganz(200, 800), z.ganz(200, 800))
                            .anzahl(stueck / arten + (i < stueck % arten ? 1 : 0))
                            .gewicht(static_cast<double>(z.ganz(2, 20))));
    Planungsauftrag a =
        auftrag(std::move(typen), {Wagen(13600, 2480, 2700).nutzlast(24000)}, std::nullopt, 4);
    a.regeln.mindestAuflage = 0.8;
    a.regeln.ladbareReihenfolge = true;
    a.zeitbudget = 1e9;
    return a;
}

void erwarteOhnePlan(const Planungsbericht& r) {
    EXPECT_TRUE(r.ohnePlan);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_EQ(r.ergebnis, Ergebnis{});
    EXPECT_TRUE(r.kennzahlen.empty());
    EXPECT_EQ(r.iterationen, 0);
    EXPECT_FALSE(r.bewiesenOptimal);
}

} // namespace

// The stop condition reads the token at every question and the clock at the first and every 16th; once it
// has said stop it keeps saying so. Without token and deadline it never stops.
TEST(Halt, TokenUndFrist) {
    Halt nie;
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(nie.erreicht());
    EXPECT_FALSE(nie.gestoppt());

    Abbruch abbruch;
    Halt mitToken(&abbruch, Halt::uhr() + 3'600'000'000'000);
    EXPECT_FALSE(mitToken.erreicht());
    abbruch.ausloesen();
    EXPECT_TRUE(mitToken.erreicht()); // the token at once, not at the next reading of the clock
    EXPECT_TRUE(mitToken.gestoppt());

    Halt vorbei(nullptr, Halt::uhr());
    EXPECT_TRUE(vorbei.erreicht());
    EXPECT_TRUE(vorbei.erreicht());
    EXPECT_TRUE(vorbei.gestoppt());
}

// The token's stop after a number of questions: every stop condition made with the token counts for itself,
// lets that many questions pass and stops at the next for good, with a deadline (whose countdown it shares)
// or without one; the token's flag stays unset. A deadline that has passed still stops at once, and a stop
// condition made before the count was set does not count.
TEST(Halt, NachGezaehltenFragen) {
    constexpr std::uint64_t stunde = 3'600'000'000'000;
    for (const std::uint64_t n : {0, 1, 15, 16, 17, 40}) {
        for (const bool mitFrist : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (mitFrist ? " with a deadline" : ""));
            Abbruch abbruch;
            abbruch.haltNach(n);
            for (int mal = 0; mal < 2; ++mal) {
                Halt halt(&abbruch, mitFrist ? std::optional(Halt::uhr() + stunde) : std::nullopt);
                for (std::uint64_t i = 0; i < n; ++i)
                    ASSERT_FALSE(halt.erreicht()) << "question " << i;
                EXPECT_TRUE(halt.erreicht());
                EXPECT_TRUE(halt.erreicht());
                EXPECT_TRUE(halt.gestoppt());
            }
            EXPECT_FALSE(abbruch.ausgeloest());
        }
    }
    Abbruch abbruch;
    Halt vorher(&abbruch);
    abbruch.haltNach(1000);
    Halt vorbei(&abbruch, Halt::uhr());
    EXPECT_TRUE(vorbei.erreicht());
    abbruch.haltNach(0);
    EXPECT_FALSE(vorher.erreicht());
}

// A fleet filling or a rebuild that is stopped says so: its plan is never taken for one.
TEST(Abbruch, GeschnitteneDekodierungIstKeinPlan) {
    const Planungsauftrag a = gemischt(10);
    const Bewerter b = bewerterFuer(a);
    const Loesung l = Loesung::frei(standardReihenfolge(alleStuecke(a.typen), a.typen, false), 0);
    Abbruch abbruch;
    abbruch.ausloesen();
    Aufbau::Werkbank werkbank;
    Ergebnis plan;
    Halt halt(&abbruch);
    EXPECT_FALSE(b.dekodiere(l, werkbank, plan, &halt));
    Halt frei;
    EXPECT_TRUE(b.dekodiere(l, werkbank, plan, &frei));
    EXPECT_EQ(plan, b.dekodiere(l));

    ASSERT_FALSE(plan.ladungen.empty());
    const Ladung& ladung = plan.ladungen.front();
    const Fahrzeug& f = a.fahrzeuge[static_cast<std::size_t>(ladung.fahrzeug)];
    Halt gestoppt(&abbruch);
    EXPECT_FALSE(Aufbau::nachbauen(ladung, a.typen, f, a.regeln, std::nullopt, {}, &gestoppt));
    EXPECT_TRUE(gestoppt.gestoppt());
    EXPECT_TRUE(Aufbau::nachbauen(ladung, a.typen, f, a.regeln, std::nullopt, {}));
}

// A token set before the start: the search ends at once without a plan, whether it counts moves or runs
// against the clock, and also when it palletizes first.
TEST(Abbruch, VorDemErstenPlanKeinPlan) {
    Planungsauftrag palettiert = gemischt(10);
    palettiert.typen.push_back(palettenKarton(400, 300, 250).anzahl(60).gewicht(10));
    palettiert.palette = euro();
    for (const auto& [wie, a] :
         {std::pair{"moves", gemischt(10'000)}, std::pair{"time", gemischt(std::nullopt)},
          std::pair{"pallets", palettiert}}) {
        SCOPED_TRACE(wie);
        Abbruch abbruch;
        abbruch.ausloesen();
        erwarteOhnePlan(Planer::plane(a, &abbruch));
    }
}

// Stopped once the first complete plan exists (at its first cost): the report is that plan, rule 0 of the
// first sequence, untouched by later start plans, runs or repair passes, and marked as stopped.
TEST(Abbruch, NachDemErstenPlanDieserPlan) {
    Planungsauftrag a = gemischt(10'000);
    a.regeln.verteilung = Verteilung::gleichmaessig;
    Abbruch abbruch;
    const Zusatzerzeuger standard = Zusatzterme::standard(a.typen, a.fahrzeuge);
    const Planungsbericht r = Planer::plane(a, &abbruch, [&](const Ergebnis& e) {
        abbruch.ausloesen();
        return standard(e);
    });
    const auto stuecke = standardReihenfolge(alleStuecke(a.typen), a.typen, false);
    EXPECT_EQ(r.ergebnis, bewerterFuer(a, 0).dekodiere(Loesung::frei(stuecke, 0)));
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_FALSE(r.ohnePlan);
    EXPECT_EQ(r.iterationen, 0);
    EXPECT_EQ(r.kennzahlen.size(), r.ergebnis.ladungen.size());
    erwarteVollstaendig(r.ergebnis, a.typen);
}

// A stop set from another thread while a large request builds its first start plan is heard inside that
// fleet filling: the search returns without a plan. (The token may also be set before the search has begun;
// that too is before its first plan.) The wait is a hang guard, not a timing requirement: an unheard stop
// would take minutes here.
TEST(Abbruch, WaehrendDesErstenStartplansEinerGrossenLadung) {
    const Planungsauftrag a = paketladung(4000);
    Abbruch abbruch;
    auto bericht = std::async(std::launch::async, [&] { return Planer::plane(a, &abbruch); });
    abbruch.ausloesen();
    ASSERT_EQ(bericht.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    erwarteOhnePlan(bericht.get());
}

// A repair pass under a stop that has already come returns its input unchanged; under no stop it gives what
// its plain form gives.
TEST(Abbruch, ReparaturGibtBeimStoppIhreEingabe) {
    Planungsauftrag a = gemischt(0);
    a.regeln.verteilung = Verteilung::gleichmaessig;
    const Ergebnis plan = Planer::plane(a).ergebnis;
    using Pass = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&, Halt&);
    using Schlicht = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&);
    const std::pair<Pass, Schlicht> paesse[] = {{Planer::nachfuellen, Planer::nachfuellen},
                                                {Planer::achslastTeilen, Planer::achslastTeilen},
                                                {Planer::verkleinern, Planer::verkleinern},
                                                {Planer::gleichmaessig, Planer::gleichmaessig}};
    // A greedy plan with loads to spare, so that the passes have something to do.
    const Bewerter b = bewerterFuer(a, 1);
    const Ergebnis roh =
        b.dekodiere(Loesung::frei(standardReihenfolge(alleStuecke(a.typen), a.typen, false), 2));
    for (std::size_t i = 0; i < std::size(paesse); ++i) {
        SCOPED_TRACE(i);
        const auto [unterHalt, schlicht] = paesse[i];
        Abbruch abbruch;
        abbruch.ausloesen();
        for (const Ergebnis& e : {plan, roh}) {
            Halt gestoppt(&abbruch);
            EXPECT_EQ(unterHalt(e, a, gestoppt), e);
            Halt frei;
            EXPECT_EQ(unterHalt(e, a, frei), schlicht(e, a));
        }
    }
}

// A time budget of 0 with palletizing: the rest pallets and the vehicles each get the one plan that is
// always made and its repair passes, and no more (palletizing counts against the budget); every carton is
// accounted for.
TEST(Abbruch, ZeitbudgetNullAuchBeimPalettieren) {
    Planungsauftrag a = gemischt(std::nullopt);
    a.typen.push_back(palettenKarton(400, 300, 250).anzahl(60).gewicht(10));
    a.typen.push_back(palettenKarton(300, 300, 300).anzahl(7).gewicht(5));
    a.palette = euro();
    a.zeitbudget = 0;
    const Planungsbericht r = Planer::plane(a);
    EXPECT_FALSE(r.abgebrochen || r.ohnePlan);
    EXPECT_EQ(r.iterationen, 0);
    ASSERT_TRUE(r.ergebnis.ladeTypen && r.ergebnis.paletten);
    EXPECT_FALSE(r.ergebnis.paletten->empty());
    erwarteVollstaendig(r.ergebnis, *r.ergebnis.ladeTypen);
}
