#include "PlanerHilfe.hpp"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <thread>

using namespace TovaroKern;
using namespace TovaroKern::Test;

// Without vehicle types every piece stays behind for want of a vehicle, in loading order, and nothing is
// searched.
TEST(Planer, OhneFahrzeugeBleibtAllesStehen) {
    const Planungsauftrag a = auftrag({karton(100, 100, 100).anzahl(2), karton(300, 300, 300)}, {}, 100);
    const Planungsbericht r = Planer::plane(a);
    const auto reihenfolge = standardReihenfolge(alleStuecke(a.typen), a.typen, false);
    ASSERT_EQ(r.ergebnis.nichtLadbar.size(), reihenfolge.size());
    for (std::size_t i = 0; i < reihenfolge.size(); ++i)
        EXPECT_EQ(r.ergebnis.nichtLadbar[i], (NichtLadbar{reihenfolge[i], Grund::keinFahrzeugMehr}));
    EXPECT_TRUE(r.ergebnis.ladungen.empty());
    EXPECT_FALSE(r.bewiesenOptimal);
    EXPECT_EQ(r.iterationen, 0);
    EXPECT_EQ(r.grundsaetzlichNichtLadbar, 3);
    EXPECT_EQ(r.annahme, (Planungsbericht::Annahme{0, 0}));
    EXPECT_EQ(r.temperatur, (Planungsbericht::Temperatur{0, 0}));
    EXPECT_EQ(r.dauer, 0.0);
    EXPECT_FALSE(r.abgebrochen);
}

// Vehicles but no pieces: no load, all bounds 0, proven optimal; the runs still make their moves.
TEST(Planer, OhnePaketeLeerUndBewiesen) {
    const Planungsbericht r =
        Planer::plane(auftrag({}, {Wagen(1000, 1000, 1000), Wagen(2000, 1000, 1000)}, 30, 3));
    EXPECT_EQ(r.ergebnis, Ergebnis{});
    EXPECT_EQ(r.schranke, Schranke{});
    EXPECT_TRUE(r.bewiesenOptimal);
    EXPECT_EQ(r.iterationen, 2 * 3 * 30);
    EXPECT_TRUE(r.kennzahlen.empty());
    EXPECT_EQ(r.fahrzeugkosten, 0.0);
}

// With no moves (iteration count 0) the report holds the cheapest start candidate, with every piece
// accounted for; `laeufe` 0 runs one run per sequence. A time budget of 0 leaves only the one plan that is
// always made, rule 0 of the first sequence, after the repair passes: the other start plans and the runs'
// trials stop at the deadline, the passes do not.
TEST(Planer, OhneZugeDerGuenstigsteStart) {
    const Planungsauftrag ohneZuege = gemischteLadung(0, 0);
    const Planungsbericht basis = Planer::plane(ohneZuege);
    EXPECT_EQ(basis.iterationen, 0);
    EXPECT_TRUE(std::isnan(basis.annahme.anfang) && std::isnan(basis.annahme.ende));
    EXPECT_EQ(basis.temperatur.t0, basis.temperatur.t1);
    EXPECT_FALSE(basis.abgebrochen);
    erwarteVollstaendig(basis.ergebnis, ohneZuege.typen);

    // The dearer vehicle first: the first sequence's first plan is not the cheapest start.
    Planungsauftrag budgetNull = gemischteLadung(std::nullopt, 3);
    std::swap(budgetNull.fahrzeuge[0], budgetNull.fahrzeuge[1]);
    budgetNull.zeitbudget = 0;
    const Planungsbericht ohneZeit = Planer::plane(budgetNull);
    EXPECT_EQ(ohneZeit.iterationen, 0);
    const auto stuecke = standardReihenfolge(alleStuecke(budgetNull.typen), budgetNull.typen, false);
    const Ergebnis erster = bewerterFuer(budgetNull, 0).dekodiere(Loesung::frei(stuecke, 0));
    EXPECT_EQ(ohneZeit.ergebnis,
              Planer::verkleinern(Planer::achslastTeilen(Planer::nachfuellen(erster, budgetNull), budgetNull),
                                  budgetNull));
    Planungsauftrag alleStarts = budgetNull;
    alleStarts.iterationen = 0;
    EXPECT_NE(ohneZeit.ergebnis, Planer::plane(alleStarts).ergebnis)
        << "the case would not show the later plans left out";
    EXPECT_EQ(ohneZeit.temperatur, (Planungsbericht::Temperatur{10, 10})); // no trial, no move
    EXPECT_FALSE(ohneZeit.abgebrochen || ohneZeit.ohnePlan);
    erwarteVollstaendig(ohneZeit.ergebnis, budgetNull.typen);

    // One move per run: 2 sequences × 2 runs.
    EXPECT_EQ(Planer::plane(gemischteLadung(1, 2)).iterationen, 4);
}

// In iteration mode the report does not depend on the pool size or on thread timing: more runs than
// processors, on one thread and on a full pool, with a progress callback that takes its time.
TEST(Planer, DeterministischUnabhaengigVonFaeden) {
    const auto laeufe = static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency()) + 1);
    Planungsauftrag a =
        auftrag({karton(600, 400, 400).anzahl(3).gewicht(20), karton(500, 500, 300).anzahl(2).gewicht(15),
                 karton(800, 300, 300).anzahl(2).gewicht(8)},
                {Wagen(1200, 1000, 1000).kosten(300.0), Wagen(1600, 1000, 1000).kosten(400.0)}, 12, laeufe);
    a.seed = 99;
    const Planungsbericht einer = Planer::plane(a, nullptr, {}, {}, 1);
    std::atomic<int> meldungen{0};
    const Fortschritt langsam = [&](const Zwischenstand&) {
        ++meldungen;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    };
    const Planungsbericht viele = Planer::plane(a, nullptr, {}, langsam);
    erwarteGleich(einer, viele);
    erwarteGleich(einer, Planer::plane(a, nullptr, {}, {}, 3));
    EXPECT_EQ(einer.iterationen, 2 * laeufe * 12);
    erwarteVollstaendig(einer.ergebnis, a.typen);
}

// A cancel during a long run (an enormous budget, clamped to the clock's range) ends it: the runs stop at
// their next check and the report says so, with every piece accounted for. The progress callback runs on a
// worker thread, never on the caller's.
TEST(Planer, AbbruchWaehrendLangemLauf) {
    Planungsauftrag a = gemischteLadung(std::nullopt, 4);
    a.zeitbudget = 1e300;
    Abbruch abbruch;
    std::atomic<bool> fremderFaden{true};
    const auto aufrufer = std::this_thread::get_id();
    const Fortschritt fortschritt = [&](const Zwischenstand& z) {
        if (std::this_thread::get_id() == aufrufer)
            fremderFaden = false;
        EXPECT_TRUE(z.anteil >= 0 && z.anteil <= 1);
    };
    auto bericht =
        std::async(std::launch::async, [&] { return Planer::plane(a, &abbruch, {}, fortschritt); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    abbruch.ausloesen();
    // A hang guard only, not a timing requirement.
    ASSERT_EQ(bericht.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const Planungsbericht r = bericht.get();
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_TRUE(fremderFaden);
    erwarteVollstaendig(r.ergebnis, a.typen);
}

// A request whose optimum is known by construction: 81 cubes of a third of the edge fill exactly three load
// spaces. The single vehicle type stops the runs at the bound, within the default budget.
TEST(Planer, BekanntesOptimumWirdBewiesen) {
    Planungsauftrag a =
        auftrag({karton(800, 800, 800).anzahl(81)}, {Wagen(2400, 2400, 2400)}, std::nullopt, 2);
    a.zeitbudget = Planungsauftrag{}.zeitbudget;
    const Planungsbericht r = Planer::plane(a);
    EXPECT_EQ(r.schranke.wert(), 3);
    EXPECT_EQ(r.ergebnis.ladungen.size(), 3u);
    EXPECT_TRUE(r.ergebnis.nichtLadbar.empty());
    EXPECT_TRUE(r.bewiesenOptimal);
    EXPECT_EQ(r.kennzahlen.size(), 3u);
    EXPECT_EQ(r.fahrzeugkosten, 3.0);
    EXPECT_FALSE(r.abgebrochen);
}

// With one vehicle type every run stops at the bound once a tenth of its moves is made (move 100 of 1000);
// with two types the runs go on to the end.
TEST(Planer, EinFahrzeugtypHaeltAmZiel) {
    Planungsauftrag a = auftrag({karton(500, 500, 500).anzahl(8)}, {Wagen(1000, 1000, 1000)}, 1000, 2);
    const Planungsbericht r = Planer::plane(a);
    EXPECT_EQ(r.iterationen, 2 * 101);
    EXPECT_TRUE(r.bewiesenOptimal);
    a.fahrzeuge.push_back(Wagen(1000, 1000, 1000));
    a.iterationen = 150;
    EXPECT_EQ(Planer::plane(a).iterationen, 2 * 2 * 150);
}

// A plan with the bound's number of loads is not proven optimal while a piece stays behind for want of a
// vehicle.
TEST(Planer, NichtBewiesenWennFahrzeugeFehlen) {
    Planungsauftrag a = auftrag({karton(800, 800, 800).anzahl(28)}, {Wagen(2400, 2400, 2400).anzahl(1)}, 20);
    const Planungsbericht r = Planer::plane(a);
    EXPECT_EQ(r.schranke.wert(), 2);
    EXPECT_EQ(r.ergebnis.ladungen.size(), 1u);
    ASSERT_EQ(r.ergebnis.nichtLadbar.size(), 1u);
    EXPECT_EQ(r.ergebnis.nichtLadbar[0].grund, Grund::keinFahrzeugMehr);
    EXPECT_FALSE(r.bewiesenOptimal);
}

// The repair passes run on the best plan, but none after a stop. Nine cubes where
// eight fill a vehicle: the start plan loads 8 + 1, the spreading evens that out.
TEST(Planer, ReparaturenNachDenLaeufen) {
    Planungsauftrag a = auftrag({karton(500, 500, 500).anzahl(9)}, {Wagen(1000, 1000, 1000)}, 0, 1);
    a.regeln.verteilung = Verteilung::gleichmaessig;
    const auto stueckzahlen = [](const Planungsbericht& r) {
        std::vector<std::size_t> n;
        for (const auto& l : r.ergebnis.ladungen)
            n.push_back(l.platzierungen.size());
        return n;
    };
    const Planungsbericht verteilt = Planer::plane(a);
    EXPECT_EQ(stueckzahlen(verteilt), (std::vector<std::size_t>{5, 4}));
    EXPECT_TRUE(verteilt.bewiesenOptimal);
    // Stopped once the first plan is made (the first cost computed): no pass runs after a stop.
    Abbruch abbruch;
    const Zusatzerzeuger standard = Zusatzterme::standard(a.typen, a.fahrzeuge);
    const Planungsbericht abgebrochen = Planer::plane(a, &abbruch, [&](const Ergebnis& e) {
        abbruch.ausloesen();
        return standard(e);
    });
    EXPECT_EQ(stueckzahlen(abgebrochen), (std::vector<std::size_t>{8, 1}));
    EXPECT_TRUE(abgebrochen.abgebrochen);
    EXPECT_FALSE(abgebrochen.ohnePlan);
}

// The repair passes are not bound by a time budget: with a budget of 0, or within an enclosing step whose
// deadline has passed (palletizing's rest plan), the one plan made still gets every pass, as it does when the
// runs count moves. 21 cubes of 100 kg where a vehicle carries 1,000 kg: the first plan loads 1,000 / 1,000 /
// 100 kg, the even spreading makes that 700 / 700 / 700.
TEST(Planer, ReparaturenOhneZeitbudget) {
    Planungsauftrag ohneZeit = auftrag({wuerfel(100).anzahl(21).gewicht(100)},
                                       {Wagen(1000, 1000, 1000).nutzlast(1000)}, std::nullopt, 1);
    ohneZeit.regeln.verteilung = Verteilung::gleichmaessig;
    ohneZeit.zeitbudget = 0;
    Planungsauftrag ohneZuege = ohneZeit;
    ohneZuege.iterationen = 0;
    const std::pair<const char*, std::function<Planungsbericht()>> faelle[] = {
        {"time", [&] { return Planer::plane(ohneZeit); }},
        {"moves", [&] { return Planer::plane(ohneZuege); }},
        {"enclosing deadline passed",
         [&] { return Planer::planeOhnePaletten(ohneZuege, nullptr, {}, {}, 1, Halt::uhr()); }}};
    for (const auto& [wie, plane] : faelle) {
        SCOPED_TRACE(wie);
        const Planungsbericht r = plane();
        std::vector<double> kg;
        for (const Kennzahlen& k : r.kennzahlen)
            kg.push_back(k.gewicht);
        EXPECT_EQ(kg, (std::vector<double>{700, 700, 700}));
        EXPECT_FALSE(r.abgebrochen);
    }
}

// The naive plan ignores turning and stacking: every piece on the floor as given, pieces in type order.
TEST(Planer, EinfachNurAufDemBodenUngedreht) {
    // The long type fits only turned; the cubes could stack but must not.
    const std::vector<Pakettyp> typen{karton(500, 500, 500).anzahl(6), karton(300, 1500, 200)};
    const auto plan = Planer::einfach(typen, Wagen(1000, 1000, 1000), Regeln{});
    ASSERT_TRUE(plan);
    const Ergebnis& e = *plan;
    ASSERT_EQ(e.ladungen.size(), 2u);
    std::int64_t platziert = 0;
    for (const auto& l : e.ladungen) {
        EXPECT_EQ(l.fahrzeug, 0);
        for (const auto& p : l.platzierungen) {
            EXPECT_EQ(p.quader.z, 0);
            EXPECT_EQ(p.stueck.typ, 0);
            ++platziert;
        }
    }
    EXPECT_EQ(platziert, 6);
    ASSERT_EQ(e.nichtLadbar.size(), 1u);
    EXPECT_EQ(e.nichtLadbar[0].stueck.typ, 1);
    EXPECT_EQ(e.ladungen[0].platzierungen[0].stueck, (Stueck{0, 0}));
}

// A time budget that never runs out leaves room for every vehicle sequence: each is searched in turn, its
// start plans, the calibration of its runs and their moves. The runs end instead after a number of placements
// (the token's counted stop), so what is checked here does not depend on time. A plan was decoded in sequence
// k when its first load is of vehicle k, the vehicle that sequence fills first.
TEST(Planer, ZeitbudgetReichtFuerJedeFahrzeugfolge) {
    Planungsauftrag a = gemischteLadung(std::nullopt, 2);
    a.fahrzeuge.push_back(Wagen(2000, 1000, 1000).kosten(500.0));
    a.zeitbudget = 1e9;
    Abbruch abbruch;
    abbruch.haltNach(4000); // about a hundred decodings a run: its calibration and many moves
    std::array<std::atomic<int>, 3> bepreist{};
    const Zusatzerzeuger standard = Zusatzterme::standard(a.typen, a.fahrzeuge);
    const Zusatzerzeuger zaehlend = [&](const Ergebnis& e) {
        if (!e.ladungen.empty())
            ++bepreist[static_cast<std::size_t>(e.ladungen.front().fahrzeug)];
        return standard(e);
    };
    auto bericht =
        std::async(std::launch::async, [&] { return Planer::plane(a, &abbruch, zaehlend, {}, 2); });
    // A hang guard only: a search the counted stop did not end is stopped after it.
    if (bericht.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        abbruch.ausloesen();
        FAIL() << "the runs did not end after their placements";
    }
    const Planungsbericht r = bericht.get();
    EXPECT_FALSE(r.abgebrochen);
    erwarteVollstaendig(r.ergebnis, a.typen);
    // Three start plans, thirty calibration trials in each of the two runs, and moves.
    for (std::size_t k = 0; k < bepreist.size(); ++k)
        EXPECT_GT(bepreist[k], 3 + 2 * 30) << "sequence " << k;
}

// The naive plan hears a cancel token: an unset one changes nothing; a set one leaves no plan, not the part
// placed before it (which would pass for a plan with every other piece unplaced).
TEST(Planer, EinfachHoertDenAbbruch) {
    const std::vector<Pakettyp> typen{karton(500, 500, 500).anzahl(6), karton(300, 1500, 200)};
    const auto ohne = Planer::einfach(typen, Wagen(1000, 1000, 1000), Regeln{});
    Abbruch abbruch;
    EXPECT_EQ(Planer::einfach(typen, Wagen(1000, 1000, 1000), Regeln{}, &abbruch), ohne);
    abbruch.ausloesen();
    EXPECT_EQ(Planer::einfach(typen, Wagen(1000, 1000, 1000), Regeln{}, &abbruch), std::nullopt);
}

// The budget becomes whole nanoseconds; what lies outside 0 … 2^64 ns is clamped, never wrapped.
TEST(Planer, BudgetInNanosekunden) {
    constexpr auto gross = std::numeric_limits<std::uint64_t>::max();
    const std::vector<std::pair<double, std::uint64_t>> faelle{
        {0, 0},
        {1.5, 1'500'000'000},
        {-1, 0},
        {std::nan(""), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {1e300, gross},
        {std::numeric_limits<double>::infinity(), gross},
        {18446744073.709551616, gross},
        {1e10, 10'000'000'000'000'000'000ull}};
    for (const auto& [sekunden, ns] : faelle)
        EXPECT_EQ(Planer::budgetNanos(sekunden), ns) << sekunden;
    EXPECT_GE(Planer::standardLaeufe(), 1);
}
