#include "ReparaturOrakel.hpp"
#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

// A rigid vehicle whose only axle limit is the total weight: empty 8000 kg, so the payload the axles allow is
// grenze − 8000 wherever it stands.
Achsen gesamtGrenze(double grenze) {
    Achsen a(Achsen::Art::motorwagen);
    a.vorderachse = -1200, a.hinterachse = 4300;
    a.leerVorne = 4800, a.leerHinten = 3200;
    a.grenzeGesamt.technisch = grenze;
    return a;
}

// A load of vehicle v built through the load space from the pieces nr von ..< bis of type `typ`.
Ladung ladung(const Planungsauftrag& a, std::int64_t v, std::int64_t typ, std::int64_t von,
              std::int64_t bis) {
    std::vector<Stueck> s;
    for (std::int64_t n = von; n < bis; ++n)
        s.push_back({typ, n});
    const auto l = Aufbau::nachbauen(Ladung{v, {}, 0}, a.typen, a.fahrzeuge[static_cast<std::size_t>(v)],
                                     a.regeln, std::nullopt, s);
    EXPECT_TRUE(l) << "test load does not fit";
    return l.value_or(Ladung{});
}

Ergebnis plan(std::vector<Ladung> ladungen, std::vector<NichtLadbar> nichtLadbar = {}) {
    Ergebnis e;
    e.ladungen = std::move(ladungen);
    e.nichtLadbar = std::move(nichtLadbar);
    return e;
}

std::vector<Stueck> stueckeVon(const Ergebnis& e) {
    std::vector<Stueck> s;
    for (const auto& l : e.ladungen)
        for (const auto& p : l.platzierungen)
            s.push_back(p.stueck);
    for (const auto& n : e.nichtLadbar)
        s.push_back(n.stueck);
    std::sort(s.begin(), s.end(), [](const Stueck& a, const Stueck& b) {
        return std::pair(a.typ, a.nr) < std::pair(b.typ, b.nr);
    });
    return s;
}

std::vector<std::int64_t> stueckzahlen(const Ergebnis& e) {
    std::vector<std::int64_t> n;
    for (const auto& l : e.ladungen)
        n.push_back(static_cast<std::int64_t>(l.platzierungen.size()));
    return n;
}

double anteil(const Ladung& l, const Planungsauftrag& a) {
    double g = 0;
    for (const auto& p : l.platzierungen)
        g += a.typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
    return g / a.fahrzeuge[static_cast<std::size_t>(l.fahrzeug)].nutzlast;
}

// A random request (sizes, weights, turning, axle limits, costs, availabilities) and a plan of it made
// greedily in small batches, so that the loads leave room the passes can use. With `vielfalt` the vehicles
// may also have obstacles and narrow doors, the types have three times as many pieces of half the size and
// may be floor-only; without it the draws are those of the plain generator.
struct Zufallsfall {
    Planungsauftrag a;
    Ergebnis start;
};

Zufallsfall zufallsfall(std::uint64_t seed, bool vielfalt = false) {
    SplitMix64 z{seed};
    std::vector<Pakettyp> typen;
    for (std::int64_t i = 0, n = z.ganz(1, 4); i < n; ++i) {
        Pakettyp t = wuerfel(0).anzahl(z.ganz(1, 7)).gewicht(static_cast<double>(z.ganz(20, 900)));
        t.laenge = z.ganz(200, 1200), t.breite = z.ganz(200, 1000), t.hoehe = z.ganz(200, 1000);
        if (vielfalt) // more and smaller pieces, so that loads have many pieces of one type
            t.anzahl *= 3, t.laenge /= 2, t.breite /= 2, t.hoehe /= 2, t.gewicht /= 4;
        t.drehung = static_cast<Drehung>(z.ganz(3));
        t.stapelbar = z.ganz(4) != 0;
        if (vielfalt && z.ganz(4) == 0)
            t.nurBoden = true;
        typen.push_back(t);
    }
    std::vector<Fahrzeug> fahrzeuge;
    for (std::int64_t i = 0, n = z.ganz(1, 3); i < n; ++i) {
        const auto nutzlast = static_cast<double>(z.ganz(500, 6000));
        const auto h = z.ganz(1000, 2400), b = z.ganz(1000, 2400), l = z.ganz(1500, 5000);
        Fahrzeug f = Wagen(l, b, h).nutzlast(nutzlast);
        if (z.ganz(2))
            f.kostenJeFahrt = static_cast<double>(z.ganz(1, 1000));
        if (z.ganz(3) == 0)
            f.anzahlVerfuegbar = z.ganz(0, 3);
        if (z.ganz(2)) {
            Achsen ach = gesamtGrenze(static_cast<double>(z.ganz(8500, 14000)));
            ach.grenzeVorne.technisch = static_cast<double>(z.ganz(5500, 8000));
            f.achsen = ach;
        }
        if (vielfalt && z.ganz(2)) {
            const auto dx = z.ganz(100, f.laenge / 2), dy = z.ganz(100, f.breite), dz = z.ganz(100, f.hoehe);
            f.hindernisse.push_back({z.ganz(0, f.laenge - dx), f.breite - dy, 0, dx, dy, dz});
        }
        if (vielfalt && z.ganz(3) == 0)
            f.tuerBreite = z.ganz(400, 1200), f.tuerHoehe = z.ganz(500, 1500);
        fahrzeuge.push_back(f);
    }
    auto a = auftrag(typen, fahrzeuge);
    a.maxFahrzeuge = z.ganz(1, 8);
    a.seed = seed;
    a.regeln.zugabe = z.ganz(2) * 20;
    a.regeln.verteilung = Verteilung::gleichmaessig;
    // Planned in small batches so that the loads leave room the passes can use.
    const auto stuecke = standardReihenfolge(alleStuecke(typen), typen, false);
    Ergebnis start;
    Aufbau::Verbraucht verbraucht;
    for (std::size_t von = 0; von < stuecke.size();) {
        const std::size_t bis = std::min(stuecke.size(), von + static_cast<std::size_t>(z.ganz(2, 8)));
        const std::vector<Stueck> teil(stuecke.begin() + static_cast<std::ptrdiff_t>(von),
                                       stuecke.begin() + static_cast<std::ptrdiff_t>(bis));
        const auto frei = a.maxFahrzeuge - static_cast<std::int64_t>(start.ladungen.size());
        Ergebnis e = Aufbau::planeFuhrpark(typen, fahrzeuge, Planer::folge(0, fahrzeuge), a.regeln, teil,
                                           std::nullopt, z.ganz(3), frei, verbraucht, std::nullopt);
        for (auto& l : e.ladungen)
            ++verbraucht[l.fahrzeug], start.ladungen.push_back(std::move(l));
        start.nichtLadbar.insert(start.nichtLadbar.end(), e.nichtLadbar.begin(), e.nichtLadbar.end());
        von = bis;
    }
    return {a, start};
}

} // namespace

// A large request: parcels of a few sizes, many to a load, some of one size and different weights, heavy
// enough that full loads overload the rear axle of the axle-limited vehicles, and a plan of it as the fleet
// filling makes it in three batches, each load `schub` mm towards the door (0: as made; else the plan is not
// one a load space made, so that its rebuilds move pieces).
Zufallsfall grosserFall(std::uint64_t seed, std::int64_t schub) {
    SplitMix64 z{seed};
    std::vector<Pakettyp> typen;
    for (std::int64_t i = 0, n = z.ganz(3, 7); i < n; ++i) {
        Pakettyp t = karton(z.ganz(200, 600), z.ganz(200, 600), z.ganz(200, 600))
                         .anzahl(z.ganz(15, 40))
                         .gewicht(static_cast<double>(z.ganz(30, 150)));
        t.drehung = static_cast<Drehung>(z.ganz(3));
        t.stapelbar = z.ganz(6) != 0;
        if (i > 0 &&
            z.ganz(2) == 0) // of the size of the one before but another weight: side by side in a load
            t.laenge = typen.back().laenge, t.breite = typen.back().breite, t.hoehe = typen.back().hoehe,
            t.drehung = typen.back().drehung;
        typen.push_back(t);
    }
    std::vector<Fahrzeug> fahrzeuge;
    for (std::int64_t i = 0, n = z.ganz(1, 3); i < n; ++i) {
        Fahrzeug f = Wagen(z.ganz(4000, 7200), z.ganz(2000, 2480), z.ganz(1800, 2450))
                         .nutzlast(static_cast<double>(z.ganz(4000, 12000)))
                         .kosten(static_cast<double>(z.ganz(100, 900)));
        if (z.ganz(3) != 0) {
            Achsen ach = gesamtGrenze(18000);
            ach.hinterachse = 2000; // a long overhang behind it
            ach.grenzeHinten.technisch = static_cast<double>(z.ganz(4000, 6000));
            f.achsen = ach;
        }
        fahrzeuge.push_back(f);
    }
    auto a = auftrag(typen, fahrzeuge);
    a.maxFahrzeuge = 40;
    a.seed = seed;
    a.regeln.mindestAuflage = z.ganz(2) ? 0.8 : 0.5;
    a.regeln.ladbareReihenfolge = z.ganz(2) != 0;
    a.regeln.verteilung = Verteilung::gleichmaessig;
    // In three batches, each with a load to spare that the passes can fill up.
    const auto stuecke = standardReihenfolge(alleStuecke(typen), typen, false);
    Ergebnis start;
    for (std::size_t teil = 0; teil < 3; ++teil) {
        const std::vector<Stueck> stapel(
            stuecke.begin() + static_cast<std::ptrdiff_t>(stuecke.size() * teil / 3),
            stuecke.begin() + static_cast<std::ptrdiff_t>(stuecke.size() * (teil + 1) / 3));
        Ergebnis e = Aufbau::planeFuhrpark(typen, fahrzeuge, Planer::folge(0, fahrzeuge), a.regeln, stapel,
                                           std::nullopt, z.ganz(3), a.maxFahrzeuge, {}, std::nullopt);
        for (auto& l : e.ladungen)
            start.ladungen.push_back(Achslast::verschoben(l, schub));
        start.nichtLadbar.insert(start.nichtLadbar.end(), e.nichtLadbar.begin(), e.nichtLadbar.end());
    }
    return {a, start};
}

// ---- emptying the last vehicle ----

TEST(Nachfuellen, NullOderEineLadungBleibt) {
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(10)}, {Wagen(1000, 1000, 1000)});
    for (const Ergebnis& e : {Ergebnis{}, plan({ladung(a, 0, 0, 0, 1)}, {{{0, 5}, Grund::regeln}})})
        EXPECT_EQ(Planer::nachfuellen(e, a), e);
}

TEST(Nachfuellen, LeertDieLetzteUndDannDieVorletzte) {
    // Eight cubes fill one vehicle; spread 3 + 3 + 2 over three loads they all end in the first.
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(10)}, {Wagen(1000, 1000, 1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 3), ladung(a, 0, 0, 3, 6), ladung(a, 0, 0, 6, 8)});
    const Ergebnis r = Planer::nachfuellen(e, a);
    EXPECT_EQ(stueckzahlen(r), std::vector<std::int64_t>{8});
    EXPECT_EQ(stueckeVon(r), stueckeVon(e));
}

TEST(Nachfuellen, ZyklusOhneErfolgWirdGanzZurueckgenommen) {
    // The first load has room for one more cube; the second cube of the last load fits nowhere, so the move
    // of the first one is undone too.
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(10)}, {Wagen(1000, 1000, 1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 7), ladung(a, 0, 0, 7, 9)});
    EXPECT_EQ(Planer::nachfuellen(e, a), e);
}

TEST(Nachfuellen, AchslastVerweigertUndNaechsteLadungNimmt) {
    // Load 0 sits exactly at its total limit (8000 + 10 × 1000 kg); the piece of the last load goes to
    // load 1.
    Fahrzeug mitAchsen = Wagen(2000, 1000, 1000);
    mitAchsen.achsen = gesamtGrenze(18000);
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(1000)}, {mitAchsen, Wagen(1000, 1000, 1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 10), ladung(a, 1, 0, 10, 11), ladung(a, 1, 0, 11, 12)});
    const Ergebnis r = Planer::nachfuellen(e, a);
    ASSERT_EQ(r.ladungen.size(), 2u);
    EXPECT_EQ(r.ladungen[0], e.ladungen[0]);
    EXPECT_EQ(r.ladungen[1].platzierungen.size(), 2u);
}

// ---- axle-load repair ----

TEST(AchslastTeilen, OhneAchsdatenUnveraendert) {
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(1000)}, {Wagen(1000, 1000, 1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 8)});
    EXPECT_EQ(Planer::achslastTeilen(e, a), e);
}

TEST(AchslastTeilen, SchiebtZurTuerUndBehaeltAlleStuecke) {
    // 5000 kg 1000 mm from the front wall overload the front axle (limit 7500); 830 mm further back they do
    // not.
    Fahrzeug f = Wagen(6000, 1000, 1000);
    Achsen ach(Achsen::Art::motorwagen);
    ach.vorderachse = -1200, ach.hinterachse = 4300, ach.leerVorne = 4800, ach.leerHinten = 3200;
    ach.grenzeVorne.technisch = 7500;
    f.achsen = ach;
    auto a = auftrag({wuerfel(1000).anzahl(20).gewicht(5000)}, {f});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 1)});
    const Ergebnis r = Planer::achslastTeilen(e, a);
    ASSERT_EQ(r.ladungen.size(), 1u);
    EXPECT_EQ(r.ladungen[0], Achslast::verschoben(e.ladungen[0], 830));
    EXPECT_TRUE(Achslast::berechne(r.ladungen[0], a.typen, f)->inOrdnung());
}

TEST(AchslastTeilen, EntnommeneStueckeInWeitereFahrzeugeOderNichtLadbar) {
    // Twelve 1000 kg cubes on a vehicle whose total limit allows 10 000 kg: two come out. They go into a
    // second vehicle of type 0 when the cap allows one, else they end unplaced for want of a vehicle.
    Fahrzeug f = Wagen(3000, 1000, 1000);
    f.achsen = gesamtGrenze(18000);
    struct Fall {
        std::int64_t maxFahrzeuge;
        std::vector<std::int64_t> stueckzahlen;
        std::size_t nichtLadbar;
    };
    for (const Fall& fall : {Fall{5, {10, 2}, 0}, Fall{1, {10}, 2}}) {
        auto a = auftrag({wuerfel(500).anzahl(20).gewicht(1000)}, {f});
        a.maxFahrzeuge = fall.maxFahrzeuge;
        const Ergebnis e = plan({ladung(a, 0, 0, 0, 12)});
        const Ergebnis r = Planer::achslastTeilen(e, a);
        EXPECT_EQ(stueckzahlen(r), fall.stueckzahlen) << fall.maxFahrzeuge;
        ASSERT_EQ(r.nichtLadbar.size(), fall.nichtLadbar);
        for (const auto& n : r.nichtLadbar)
            EXPECT_EQ(n.grund, Grund::keinFahrzeugMehr);
        for (const auto& l : r.ladungen)
            EXPECT_TRUE(Achslast::berechne(l, a.typen, f)->inOrdnung());
        EXPECT_EQ(stueckeVon(r), stueckeVon(e));
    }
}

TEST(AchslastTeilen, GleichGrossAberSchwererWirdGefunden) {
    // Six 1000 kg cubes, one of 3000 kg of the same size, one more of 1000 kg, on a vehicle whose total limit
    // allows 7500 kg: taking out the heavy one alone puts the axles in order, though the cube behind it has
    // its size and is set in the same way.
    Fahrzeug f = Wagen(3000, 1000, 1000);
    f.achsen = gesamtGrenze(15500);
    const auto a =
        auftrag({wuerfel(500).anzahl(20).gewicht(1000), wuerfel(500).anzahl(1).gewicht(3000)}, {f});
    std::vector<Stueck> reihe{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {0, 6}};
    const auto l = Aufbau::nachbauen(Ladung{0, {}, 0}, a.typen, f, a.regeln, std::nullopt, reihe);
    ASSERT_TRUE(l);
    const Ergebnis r = Planer::achslastTeilen(plan({*l}), a);
    ASSERT_EQ(stueckzahlen(r), (std::vector<std::int64_t>{7, 1}));
    EXPECT_EQ(r.ladungen[1].platzierungen[0].stueck, (Stueck{1, 0}));
}

TEST(AchslastTeilen, EinzigesStueckBleibt) {
    Fahrzeug f = Wagen(3000, 1000, 1000);
    f.achsen = gesamtGrenze(18000);
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(11000)}, {f});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 1)});
    EXPECT_EQ(Planer::achslastTeilen(e, a), e);
}

// ---- cheaper vehicles ----

TEST(Verkleinern, BleibtOhneVerfuegbarenGuenstigerenWagen) {
    // A load on the cheapest type, on a type whose cheaper types are used up, and on a fleet without costs.
    struct Fall {
        std::string name;
        std::vector<Fahrzeug> fahrzeuge;
    };
    const std::vector<Fall> faelle{
        {"guenstigster", {Wagen(1000, 1000, 1000).kosten(1), Wagen(2000, 1000, 1000).kosten(5)}},
        {"aufgebraucht", {Wagen(1000, 1000, 1000).kosten(9), Wagen(2000, 1000, 1000).kosten(5).anzahl(0)}},
        {"ohneKosten", {Wagen(1000, 1000, 1000), Wagen(2000, 1000, 1000)}},
    };
    for (const auto& fall : faelle) {
        const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(10)}, fall.fahrzeuge);
        const Ergebnis e = plan({ladung(a, 0, 0, 0, 2)});
        EXPECT_EQ(Planer::verkleinern(e, a), e) << fall.name;
    }
}

TEST(Verkleinern, GleicheKostenNachIndexUndFreiGewordenerWagen) {
    // Types: 0 costs 3, 1 and 2 cost 2 (1 tried first), 3 costs 1 but exists once. The last load (on 1) moves
    // to 3; that frees the one vehicle of type 1 for the first load, while 3 is no longer offered.
    auto f = [](double kosten, std::optional<std::int64_t> n) {
        return Wagen(1000, 1000, 1000).kosten(kosten).anzahl(n);
    };
    const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(10)}, {f(3, {}), f(2, 1), f(2, {}), f(1, 1)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 2), ladung(a, 1, 0, 2, 4)});
    const Ergebnis r = Planer::verkleinern(e, a);
    ASSERT_EQ(r.ladungen.size(), 2u);
    EXPECT_EQ(r.ladungen[0].fahrzeug, 1);
    EXPECT_EQ(r.ladungen[1].fahrzeug, 3);
    EXPECT_EQ(stueckeVon(r), stueckeVon(e));
}

TEST(Verkleinern, WeitGespreizteKostenHindernDenWechselNicht) {
    // Costs 900 and 450 beside a tiny vehicle without cost (unit 1): a trip on the 450 vehicle weighs 4.5e8
    // in the cost, which a threshold on the cost would take for a piece left over. Every piece fits it, so it
    // moves.
    const auto a = auftrag(
        {wuerfel(500).anzahl(20).gewicht(10)},
        {Wagen(2000, 1000, 1000).kosten(900), Wagen(1000, 1000, 1000).kosten(450), Wagen(100, 100, 100)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 8)});
    const Ergebnis r = Planer::verkleinern(e, a);
    ASSERT_EQ(r.ladungen.size(), 1u);
    EXPECT_EQ(r.ladungen[0].fahrzeug, 1);
    EXPECT_EQ(stueckeVon(r), stueckeVon(e));
}

TEST(Verkleinern, AchslastenDesNeuenWagensInOrdnungOderNichtSchlechter) {
    // 12 000 kg move from a dearer to a cheaper vehicle with a total limit. They may move when the cheaper
    // one carries them within its limit, or when the dearer one is overloaded as much; not when only the
    // cheaper one would be 11 % over (an axle term of 0.11 that a cost threshold would let pass, undoing the
    // axle repair).
    struct Fall {
        std::string name;
        std::optional<double> grenzeAlt, grenzeNeu;
        std::int64_t fahrzeug;
    };
    const std::vector<Fall> faelle{
        {"inOrdnung", std::nullopt, 20000, 1},
        {"ueberladen", std::nullopt, 18000, 0},
        {"nichtSchlechter", 18000, 18000, 1},
    };
    for (const auto& fall : faelle) {
        Fahrzeug alt = Wagen(2000, 1000, 1000).kosten(2), neu = Wagen(2000, 1000, 1000).kosten(1);
        if (fall.grenzeAlt)
            alt.achsen = gesamtGrenze(*fall.grenzeAlt);
        if (fall.grenzeNeu)
            neu.achsen = gesamtGrenze(*fall.grenzeNeu);
        const auto a = auftrag({wuerfel(500).anzahl(20).gewicht(1000)}, {alt, neu});
        const Ergebnis e = plan({ladung(a, 0, 0, 0, 12)});
        const Ergebnis r = Planer::verkleinern(e, a);
        ASSERT_EQ(r.ladungen.size(), 1u) << fall.name;
        EXPECT_EQ(r.ladungen[0].fahrzeug, fall.fahrzeug) << fall.name;
        EXPECT_EQ(stueckeVon(r), stueckeVon(e)) << fall.name;
    }
}

// ---- even spreading ----

TEST(Gleichmaessig, EineLadungOderGleicheAnteileUnveraendert) {
    const auto a = auftrag({wuerfel(100).anzahl(20).gewicht(100)}, {Wagen(1000, 1000, 1000).nutzlast(1000)});
    for (const Ergebnis& e :
         {plan({ladung(a, 0, 0, 0, 3)}), plan({ladung(a, 0, 0, 0, 3), ladung(a, 0, 0, 3, 6)})})
        EXPECT_EQ(Planer::gleichmaessig(e, a), e);
}

TEST(Gleichmaessig, VomVollstenZumLeerstenBisAusgeglichen) {
    // Shares 0.9, 0.5 and 0.1: pieces go from the first to the third load only; the middle one stays as it
    // is.
    const auto a = auftrag({wuerfel(100).anzahl(20).gewicht(100)}, {Wagen(1000, 1000, 1000).nutzlast(1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 9), ladung(a, 0, 0, 9, 14), ladung(a, 0, 0, 14, 15)});
    const Ergebnis r = Planer::gleichmaessig(e, a);
    EXPECT_EQ(stueckzahlen(r), (std::vector<std::int64_t>{5, 5, 5}));
    EXPECT_EQ(r.ladungen[1], e.ladungen[1]);
    EXPECT_EQ(stueckeVon(r), stueckeVon(e));
}

TEST(Gleichmaessig, LeertKeineLadung) {
    // The small vehicle's only piece would narrow the spread from 1.0 − 0.1 to 0.2 in the big one, but the
    // small vehicle would then drive empty.
    const auto a = auftrag({wuerfel(100).anzahl(20).gewicht(100)},
                           {Wagen(1000, 1000, 1000).nutzlast(100), Wagen(1000, 1000, 1000).nutzlast(1000)});
    const Ergebnis e = plan({ladung(a, 0, 0, 0, 1), ladung(a, 1, 0, 1, 2)});
    EXPECT_EQ(Planer::gleichmaessig(e, a), e);
}

TEST(Gleichmaessig, LadungOhneNachbauNimmtNichts) {
    // The lighter load lists three boxes of 400 mm, one more than its space holds (a plan changed by hand):
    // its rebuild fails, with or without a cube added, so no cube of either size moves there, although the
    // two boxes that do fit leave room for one.
    const auto a = auftrag({karton(400, 1000, 1000).anzahl(3), wuerfel(100).anzahl(5).gewicht(100),
                            wuerfel(150).anzahl(5).gewicht(100)},
                           {Wagen(1000, 1000, 1000)});
    Ladung voll = ladung(a, 0, 0, 0, 2);
    voll.platzierungen.push_back({{0, 2}, voll.platzierungen.back().quader});
    const std::vector<Stueck> wuerfel{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    const auto schwer =
        Aufbau::nachbauen(Ladung{0, {}, 0}, a.typen, a.fahrzeuge[0], a.regeln, std::nullopt, wuerfel);
    ASSERT_TRUE(schwer);
    const Ergebnis e = plan({*schwer, voll});
    EXPECT_EQ(Planer::gleichmaessig(e, a), e);
}

TEST(Gleichmaessig, AchslastVerweigertZugUndDasNaechsteStueckGeht) {
    // Load 0 holds 100 kg, then 300 kg; the last one would overload load 1's total limit (8000 + 300), so the
    // 100 kg piece moves instead. Then load 0 is down to one piece and the pass stops.
    Fahrzeug klein = Wagen(1000, 1000, 1000).nutzlast(2000);
    klein.achsen = gesamtGrenze(8300);
    const auto a = auftrag({wuerfel(100).anzahl(20).gewicht(100), wuerfel(100).anzahl(20).gewicht(300)},
                           {Wagen(1000, 1000, 1000).nutzlast(1000), klein});
    Ladung g = ladung(a, 0, 0, 0, 1);
    g = *Aufbau::nachbauen(g, a.typen, a.fahrzeuge[0], a.regeln, std::nullopt, {{1, 0}});
    const Ergebnis e = plan({g, ladung(a, 1, 0, 1, 2)});
    const Ergebnis r = Planer::gleichmaessig(e, a);
    ASSERT_EQ(stueckzahlen(r), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(r.ladungen[0].platzierungen[0].stueck, (Stueck{1, 0}));
    EXPECT_LT(anteil(r.ladungen[0], a) - anteil(r.ladungen[1], a), anteil(g, a) - anteil(e.ladungen[1], a));
}

// ---- every piece accounted for ----

TEST(Reparatur, JedesStueckGenauEinmalNachJedemDurchgang) {
    // Random requests (sizes, weights, turning, axle limits, costs, availabilities), planned greedily and
    // then passed through the four passes in the driver's order: after each, every piece of the input is
    // placed once or listed once; the last two keep the number of loads, and the spreading empties no load.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        const auto [a, start] = zufallsfall(seed);
        const auto alle = stueckeVon(start);
        const std::string wo = "seed " + std::to_string(seed);

        const Ergebnis n = Planer::nachfuellen(start, a);
        EXPECT_EQ(stueckeVon(n), alle) << wo;
        EXPECT_LE(n.ladungen.size(), start.ladungen.size()) << wo;
        const Ergebnis t = Planer::achslastTeilen(n, a);
        EXPECT_EQ(stueckeVon(t), alle) << wo;
        const Ergebnis v = Planer::verkleinern(t, a);
        EXPECT_EQ(stueckeVon(v), alle) << wo;
        EXPECT_EQ(v.ladungen.size(), t.ladungen.size()) << wo;
        EXPECT_EQ(Planer::verkleinern(t, a), v) << wo << ": the pass repeats for the same request";
        const Ergebnis g = Planer::gleichmaessig(v, a);
        EXPECT_EQ(stueckeVon(g), alle) << wo;
        ASSERT_EQ(g.ladungen.size(), v.ladungen.size()) << wo;
        for (std::size_t i = 0; i < g.ladungen.size(); ++i)
            EXPECT_TRUE(!g.ladungen[i].platzierungen.empty() || v.ladungen[i].platzierungen.empty()) << wo;
    }
}

// ---- the fast passes give the plans of the plain ones ----

namespace {

// Every pass on every stage of the chain, and on the plan itself, must give exactly the plan of the passes as
// first written.
void vergleiche(const Planungsauftrag& a, const Ergebnis& start, const std::string& wo) {
    using Pass = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&);
    const std::pair<Pass, Pass> paesse[] = {{Planer::nachfuellen, Planer::Orakel::nachfuellen},
                                            {Planer::achslastTeilen, Planer::Orakel::achslastTeilen},
                                            {Planer::verkleinern, Planer::Orakel::verkleinern},
                                            {Planer::gleichmaessig, Planer::Orakel::gleichmaessig}};
    Ergebnis kette = start;
    for (std::size_t i = 0; i < std::size(paesse); ++i) {
        const auto [schnell, orakel] = paesse[i];
        if (!(kette == start)) { // else the chain checks the same
            EXPECT_EQ(schnell(start, a), orakel(start, a)) << wo << ", pass " << i << " on the plan";
        }
        const Ergebnis erwartet = orakel(kette, a);
        EXPECT_EQ(schnell(kette, a), erwartet) << wo << ", pass " << i << " in the chain";
        kette = erwartet;
    }
}

} // namespace

TEST(Reparatur, GleicherPlanWieDieUrspruenglichenDurchgaenge) {
    // The passes skip work that cannot change the outcome (cheaper vehicles the load can never fit, rebuilds
    // already known to fail or whose outcome a load space already shows, moves the spread rule refuses
    // anyway, candidates that score as another does).
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        for (const bool vielfalt : {false, true}) {
            const auto [a, start] = zufallsfall(seed, vielfalt);
            const std::string wo = "seed " + std::to_string(seed) + (vielfalt ? " with obstacles" : "");
            vergleiche(a, start, wo);
        }
}

TEST(Reparatur, GleicherPlanAufGrossenLadungen) {
    // Loads of dozens of pieces, so that the passes offer a load many pieces and take pieces out far from its
    // start (the third request, whose loads overload their rear axles); and loads moved towards the door,
    // which no load space made.
    const std::pair<std::uint64_t, std::int64_t> faelle[] = {{1, 0}, {1, 30}, {2, 0}, {2, 30}, {3, 0}};
    for (const auto& [seed, schub] : faelle) {
        const auto [a, start] = grosserFall(seed, schub);
        vergleiche(a, start, "seed " + std::to_string(seed) + ", moved " + std::to_string(schub) + " mm");
    }
}
