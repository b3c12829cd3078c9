// Figures of the planner on six kinds of request, from one program in one run: iterations per second of one
// run alone and of as many runs as processors side by side (per run and in total) with the parallel
// efficiency between the two, then one time-budgeted planning call per request with its loads against the
// lower bound, the proven-optimal flag, the mean fill and its iterations, the time of each repair pass, and
// how soon a search returns after a cancel. Each repair pass also runs as first written (the copy kept for
// the tests), on the same plan, to show what the faster passes save; the two plans must be equal.
//
// Usage: bench_planer [seconds per planning call, default 1] [part of the request names to run, default all]

#include "TovaroKern/Reparatur/Reparatur.hpp"
#include "TovaroKern/Suchlauf/Parallel.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

// The passes as first written.
#include "ReparaturOrakel.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

using namespace TovaroKern;
using namespace Messhilfen;

namespace {

// `arten` carton types of random size (200 … 700 mm) and weight, `stueck` pieces in all.
std::vector<Pakettyp> kartons(std::int64_t arten, std::int64_t stueck, std::uint64_t saat) {
    SplitMix64 z{saat};
    std::vector<Pakettyp> typen;
    for (std::int64_t i = 0; i < arten; ++i)
        typen.push_back(typ(z.ganz(200, 700), z.ganz(200, 600), z.ganz(150, 500),
                            static_cast<double>(z.ganz(3, 25)),
                            stueck / arten + (i < stueck % arten ? 1 : 0)));
    return typen;
}

Regeln regeln() {
    return Regeln{0.7, false, false, 0, Verteilung::ersteVoll};
}

Planungsauftrag auftrag(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge, Regeln r = regeln()) {
    return Auftragsbau(std::move(typen), std::move(fahrzeuge), r).auftrag();
}

struct Fall {
    std::string name;
    Planungsauftrag auftrag;
};

std::vector<Fall> faelle() {
    std::vector<Fall> f;
    const Fahrzeug auflieger = fahrzeug("Sattelauflieger 13,6 m", 13600, 2480, 2700, 24000);

    // 50 Euro pallets of 500 kg: too heavy for one semitrailer (weight bound 2), 33 or 34 fit on its floor.
    f.push_back({"Euro pallets, semitrailer",
                 auftrag({typ(1200, 800, 1600, 500, 50, Drehung::hochachse, false)}, {auflieger})});

    f.push_back({"20 carton types / 400 pieces, one truck",
                 auftrag(kartons(20, 400, 7), {fahrzeug("Koffer 12 t", 7200, 2480, 2450, 5000)})});

    f.push_back(
        {"fleet of 4 types, counts and costs",
         auftrag(kartons(10, 260, 11), {fahrzeug("Lieferwagen", 4300, 1780, 1940, 1100, 250.0, 3),
                                        fahrzeug("Koffer 7,5 t", 6100, 2440, 2300, 2800, 400.0, 2),
                                        fahrzeug("Koffer 12 t", 7200, 2480, 2450, 5000, 500.0, 2),
                                        fahrzeug("Sattelauflieger", 13600, 2480, 2700, 24000, 900.0, 1)})});

    {
        std::vector<Pakettyp> typen = kartons(9, 180, 13);
        for (std::size_t i = 0; i < typen.size(); ++i)
            typen[i].abladestelle = static_cast<std::int64_t>(i % 3) + 1;
        Fahrzeug seite = fahrzeug("Koffer 12 t, side access", 7200, 2480, 2450, 5000);
        seite.zugang = Zugang::seite;
        Regeln r = regeln();
        r.abladestellenBeachten = true;
        r.ladbareReihenfolge = true;
        f.push_back(
            {"3 unloading stops, side access, loadable order", auftrag(std::move(typen), {seite}, r)});
    }

    {
        Fahrzeug achslast = auflieger;
        Achsen a(Achsen::Art::sattelzug);
        a.koenigszapfen = 800, a.aggregat = 10800, a.radstand = 3600, a.sattelvormass = 600;
        a.leerVorne = 5500, a.leerHinten = 3500, a.leerZapfen = 2500, a.leerAggregat = 5500;
        a.achsenHinten = 1, a.achsenAggregat = 3;
        a.grenzeVorne.technisch = 7500, a.grenzeHinten.technisch = 11500, a.grenzeAggregat.technisch = 24000;
        a.grenzeSattellast.technisch = 11000, a.grenzeGesamt.gesetzlich = 40000;
        achslast.achsen = a;
        f.push_back(
            {"axle-limited semitrailer, heavy pieces",
             auftrag({typ(1200, 1000, 900, 1400, 12, Drehung::hochachse, false), typ(800, 600, 600, 60, 40)},
                     {achslast})});
    }

    {
        Fahrzeug van = fahrzeug("Kastenwagen L2H2 with wheel arches", 3300, 1700, 1750, 1200);
        van.hindernisse = {{2000, 0, 0, 900, 230, 320}, {2000, 1470, 0, 900, 230, 320}};
        f.push_back({"van with wheel arches", auftrag(kartons(6, 60, 17), {van})});
    }
    return f;
}

// One run of `n` moves on the first vehicle sequence, from its start candidate.
struct Laufmessung {
    Bewerter bewerter;
    Loesung start;
};

Laufmessung laufmessung(const Planungsauftrag& a) {
    // As the search driver builds it: on the request prepared once.
    Bewerter b = Bewerter::fuer(std::make_shared<const Aufbau::Vorbereitung>(a.typen, a.fahrzeuge, a.regeln),
                                Planer::folge(0, a.fahrzeuge), a.maxFahrzeuge,
                                Zusatzterme::standard(a.typen, a.fahrzeuge));
    const auto stuecke = standardReihenfolge(alleStuecke(a.typen), a.typen, a.regeln.abladestellenBeachten);
    Loesung start = Planer::start(b, stuecke).first;
    return {std::move(b), std::move(start)};
}

// Seconds for `runs` walks of `n` moves side by side on as many threads; each move is what one iteration of a
// run costs (a neighbour, its decoding and its price), without the run's calibration trials.
double zuegeNebeneinander(const Laufmessung& m, std::int64_t runs, std::int64_t n) {
    const auto t = Uhr::now();
    Planer::parallel(runs, static_cast<std::size_t>(runs), [&](std::int64_t r) {
        SplitMix64 zufall{1000 + static_cast<std::uint64_t>(r)};
        Loesung l = m.start;
        double summe = 0;
        for (std::int64_t j = 0; j < n; ++j) {
            l = Annealing::zug(l, zufall);
            summe += m.bewerter.kosten(m.bewerter.dekodiere(l));
        }
        if (summe < 0)
            std::printf("?"); // keeps the work
    });
    return sekundenSeit(t);
}

double mittlereFuellung(const Planungsbericht& r) {
    if (r.kennzahlen.empty())
        return 0;
    double s = 0;
    for (const auto& k : r.kennzahlen)
        s += k.volumenAnteil;
    return s / static_cast<double>(r.kennzahlen.size());
}

} // namespace

int main(int argc, char** argv) {
    const double budget = argc > 1 ? std::atof(argv[1]) : 1.0;
    const std::string auswahl = argc > 2 ? argv[2] : "";
    const auto kerne = static_cast<std::int64_t>(Planer::prozessoren());
    // Other processes on the machine take processors from the runs side by side; say how busy it is.
    double last = -1;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &last) != 1)
            last = -1;
        std::fclose(f);
    }
    std::printf("load average %.1f before the start\n", last);
    std::printf("processors %lld, planning budget %.2f s per request, %lld runs per sequence\n\n",
                static_cast<long long>(kerne), budget, static_cast<long long>(kerne));

    bool gleich = true;
    for (const auto& fall : faelle()) {
        if (fall.name.find(auswahl) == std::string::npos)
            continue;
        const Planungsauftrag& a = fall.auftrag;
        std::printf("== %s: %zu pieces, %zu vehicle type(s)\n", fall.name.c_str(),
                    alleStuecke(a.typen).size(), a.fahrzeuge.size());

        // Throughput of the moves: n sized for about 0.3 s on one thread, then as many walks as processors.
        const Laufmessung m = laufmessung(a);
        const double probe = zuegeNebeneinander(m, 1, 2);
        const std::int64_t n =
            std::max<std::int64_t>(2, static_cast<std::int64_t>(0.3 / std::max(probe, 1e-6) * 2));
        const double allein = zuegeNebeneinander(m, 1, n);
        const double parallel = zuegeNebeneinander(m, kerne, n);
        const double proLaufAllein = static_cast<double>(n) / allein;
        const double proLauf = static_cast<double>(n) / parallel;
        std::printf(
            "   moves: 1 run %.1f it/s; %lld runs %.1f it/s per run, %.1f it/s total; parallel efficiency "
            "%.0f %% (%lld moves per run)\n",
            proLaufAllein, static_cast<long long>(kerne), proLauf, proLauf * static_cast<double>(kerne),
            100 * proLauf / proLaufAllein, static_cast<long long>(n));

        // One planning call in time mode, and the last plan it reported before the repair passes.
        Planungsauftrag zeit = a;
        zeit.zeitbudget = budget;
        zeit.laeufe = kerne;
        std::optional<Ergebnis> vorReparatur;
        std::mutex sperre;
        const Fortschritt fortschritt = [&](const Zwischenstand& z) {
            const std::lock_guard<std::mutex> lock(sperre);
            vorReparatur = z.ergebnis;
        };
        const Planungsbericht r = Planer::plane(zeit, nullptr, {}, fortschritt);
        std::printf(
            "   plan: %zu loads, bound %lld (%s), proven optimal %s, mean fill %.1f %%, unplaced %zu, "
            "%lld iterations in %.2f s (%.0f it/s)\n",
            r.ergebnis.ladungen.size(), static_cast<long long>(r.schranke.wert()),
            r.schranke.massgebend().c_str(), r.bewiesenOptimal ? "yes" : "no", 100 * mittlereFuellung(r),
            r.ergebnis.nichtLadbar.size(), static_cast<long long>(r.iterationen), r.dauer,
            static_cast<double>(r.iterationen) / std::max(r.dauer, 1e-9));

        // The repair passes one after the other, as the driver runs them, on the last plan the search
        // reported before repairing (the first sequence's start plan when it reported none).
        Ergebnis plan = vorReparatur ? *vorReparatur : m.bewerter.dekodiere(m.start);
        std::printf("   repair passes on a plan of %zu loads (as first written in brackets):",
                    plan.ladungen.size());
        using Pass = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&);
        const std::tuple<const char*, Pass, Pass> paesse[] = {
            {"nachfuellen", Planer::nachfuellen, Planer::Orakel::nachfuellen},
            {"achslastTeilen", Planer::achslastTeilen, Planer::Orakel::achslastTeilen},
            {"verkleinern", Planer::verkleinern, Planer::Orakel::verkleinern},
            {"gleichmaessig", Planer::gleichmaessig, Planer::Orakel::gleichmaessig}};
        for (const auto& [name, pass, vorher] : paesse) {
            auto t = Uhr::now();
            const Ergebnis alt = vorher(plan, zeit);
            const double dauerAlt = sekundenSeit(t);
            t = Uhr::now();
            plan = pass(plan, zeit);
            const double dauer = sekundenSeit(t);
            std::printf(" %s %.1f ms (%.1f ms%s);", name, 1000 * dauer, 1000 * dauerAlt,
                        plan == alt ? "" : ", DIFFERENT PLAN");
            gleich = gleich && plan == alt;
        }
        std::printf(" then %zu loads\n", plan.ladungen.size());

        // A cancel 0.2 s into a long search: how long the call takes to return after the token is set.
        Planungsauftrag lang = zeit;
        lang.zeitbudget = 3600;
        Abbruch abbruch;
        Uhr::time_point gesetzt;
        std::thread stopp([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            gesetzt = Uhr::now();
            abbruch.ausloesen();
        });
        const Planungsbericht ab = Planer::plane(lang, &abbruch);
        stopp.join();
        std::printf("   cancel: returned %.0f ms after the token was set (%s, %zu loads)\n\n",
                    1000 * sekundenSeit(gesetzt), ab.abgebrochen ? "cancelled" : "finished before",
                    ab.ergebnis.ladungen.size());
    }
    return gleich ? 0 : 1;
}
