// Throughput of the search on two public instances: moves per second of eight runs on one thread and on eight
// threads, the parallel efficiency between the two, and whether both give the same plan. Next to it, what the
// machine itself allows at that moment: the same count of independent single-threaded processes of a compute
// loop, one against eight. On a shared machine the engine's efficiency means something only beside that
// ceiling, so the two are measured in alternation and their medians reported.
//
// In iteration mode every run makes the same number of moves, but runs differ in what a move costs (each
// decodes other sequences), so the eight threads end one after another and the last run alone sets the
// time: the efficiency is split into the share of the time the threads were busy and the efficiency while
// busy. The application plans in time mode, where every run works until the time is up and no thread waits
// for another; that is measured too: eight runs on eight threads against the same eight runs each alone on
// one thread, all for the same time, as moves made.
//
// The instances, from the public benchmark sets (data only, their formats described with the sets):
// - container loading: Bischoff & Ratcliff BR7, instance 1. One container of that size, used once: the search
//   places as much as fits. A box type may stand on every face when all three of its edges may be vertical,
//   else it turns about the first of its edges that may be vertical (a type with two such edges loses the
//   orientations on its other one: the engine knows no such freedom).
// - bin packing: Martello, Pisinger & Vigo class 1, n = 200, instance 1; as many bins as needed, items
//   unturned.
// Lengths in the files count as centimetres, so the container and the bins have the sizes of real load
// spaces; every piece weighs 10 kg and the payload never binds. The rules ask no support, no loadable order
// and no unloading stops, as the sets define them. Iteration mode, eight runs, the planner's own defaults
// otherwise.
//
// Usage: bench_durchsatz [--daten FOLDER] [--fall br|mpv] [--zuege FACTOR] [--runden N] [--faeden N]
//                        [--sekunden S]
//   --daten   the folder of the benchmark sets (default ../shared/bench-data, or $TOVARO_BENCHDATEN)
//   --fall    only this instance
//   --zuege   scales the moves per run (1008 for BR7, 710 for MPV; default 1)
//   --runden  rounds of the alternation (default 1)
//   --faeden  no comparison: one planning call on this many threads, for a profiler
//   --sekunden  the time of each time-mode call (default 2; 0 leaves time mode out)
// A process started with --schleife N runs the compute loop of the ceiling and exits.

#include "TovaroKern/Suchlauf/Parallel.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

using namespace TovaroKern;
using namespace Messhilfen;

namespace {

constexpr std::int64_t laeufe = 8;
constexpr std::int64_t mm = 10; // one length unit of the files

double lastMittel() {
    double last = -1;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &last) != 1)
            last = -1;
        std::fclose(f);
    }
    return last;
}

double median(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    const std::size_t n = w.size();
    return n == 0 ? 0 : n % 2 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
}

Regeln regeln() {
    return Regeln{.mindestAuflage = 0,
                  .abladestellenBeachten = false,
                  .ladbareReihenfolge = false,
                  .zugabe = 0,
                  .verteilung = Verteilung::ersteVoll};
}

Fahrzeug raum(std::string name, std::int64_t L, std::int64_t B, std::int64_t H,
              std::optional<std::int64_t> anzahl) {
    Fahrzeug f;
    f.name = std::move(name);
    f.laenge = L * mm, f.breite = B * mm, f.hoehe = H * mm;
    f.nutzlast = 1e9;
    f.anzahlVerfuegbar = anzahl;
    return f;
}

Pakettyp typ(std::int64_t l, std::int64_t b, std::int64_t h, std::int64_t anzahl, Drehung drehung) {
    Pakettyp t;
    t.name = "T";
    t.laenge = l * mm, t.breite = b * mm, t.hoehe = h * mm;
    t.gewicht = 10;
    t.anzahl = anzahl;
    t.drehung = drehung;
    t.stapelbar = true;
    return t;
}

// Instance `nr` (from 1) of a BR file: P, then per problem "p seed", "L W H", "n" and n lines
// "i l fl w fw h fh q".
Planungsauftrag brInstanz(const std::filesystem::path& datei, std::int64_t nr) {
    const std::vector<std::int64_t> z = zahlen(datei);
    std::size_t i = 1;
    for (std::int64_t p = 1; i + 5 < z.size(); ++p) {
        const std::int64_t L = z[i + 2], B = z[i + 3], H = z[i + 4], n = z[i + 5];
        i += 6;
        if (p < nr) {
            i += static_cast<std::size_t>(8 * n);
            continue;
        }
        std::vector<Pakettyp> typen;
        for (std::int64_t k = 0; k < n; ++k, i += 8) {
            std::int64_t kante[3] = {z[i + 1], z[i + 3], z[i + 5]};
            const bool senkrecht[3] = {z[i + 2] == 1, z[i + 4] == 1, z[i + 6] == 1};
            Drehung d = Drehung::alle;
            if (!(senkrecht[0] && senkrecht[1] && senkrecht[2])) {
                // Turn about the first edge that may be vertical: it becomes the height.
                d = Drehung::hochachse;
                for (int e = 2; e >= 0; --e)
                    if (senkrecht[e]) {
                        std::swap(kante[e], kante[2]);
                        break;
                    }
            }
            typen.push_back(typ(kante[0], kante[1], kante[2], z[i + 7], d));
        }
        return Auftragsbau(std::move(typen), {raum("Container", L, B, H, 1)}, regeln()).auftrag();
    }
    throw std::runtime_error("no instance " + std::to_string(nr) + " in " + datei.string());
}

// An MPV file: "W H D", "n", and n lines "w h d".
Planungsauftrag mpvInstanz(const std::filesystem::path& datei) {
    const std::vector<std::int64_t> z = zahlen(datei);
    if (z.size() < 4 || z.size() != static_cast<std::size_t>(4 + 3 * z[3]))
        throw std::runtime_error("not an MPV instance: " + datei.string());
    std::vector<Pakettyp> typen;
    for (std::size_t i = 4; i < z.size(); i += 3)
        typen.push_back(typ(z[i], z[i + 1], z[i + 2], 1, Drehung::keine));
    return Auftragsbau(std::move(typen), {raum("Behälter", z[0], z[1], z[2], std::nullopt)}, regeln())
        .auftrag();
}

struct Fall {
    std::string name, kurz;
    Planungsauftrag auftrag;
};

// The compute loop of the ceiling: integer mixing and a dependent floating-point chain in registers, no
// memory.
double schleife(std::int64_t n) {
    SplitMix64 z{1};
    double s = 0;
    for (std::int64_t i = 0; i < n; ++i)
        s = s * 0.999 + static_cast<double>(z.next() >> 40);
    return s;
}

// Seconds until `prozesse` copies of this program, each running the compute loop n times, have all ended.
double schleifenProzesse(const std::string& programm, std::int64_t prozesse, std::int64_t n) {
    const std::string zahl = std::to_string(n);
    std::vector<pid_t> kinder;
    const auto t = Uhr::now();
    for (std::int64_t p = 0; p < prozesse; ++p) {
        char* argv[] = {const_cast<char*>(programm.c_str()), const_cast<char*>("--schleife"),
                        const_cast<char*>(zahl.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error("cannot start " + programm);
        kinder.push_back(pid);
    }
    for (const pid_t pid : kinder) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return sekundenSeit(t);
}

struct Messung {
    double sekunden = 0, prozessor = 0;
    Planungsbericht bericht;
};

// Moves of a time-mode call with as many runs as threads, and whether its plan reached the lower bound (then
// runs may stop early, and the count says nothing about speed).
struct Zeitmessung {
    double zuege = 0;
    bool amZiel = false;
};

Zeitmessung zeitmodus(Planungsauftrag a, std::size_t faeden, double sekunden) {
    a.iterationen.reset();
    a.zeitbudget = sekunden;
    a.laeufe = static_cast<std::int64_t>(faeden);
    const Planungsbericht b = Planer::plane(a, nullptr, {}, {}, faeden);
    return {static_cast<double>(b.iterationen),
            b.ergebnis.nichtLadbar.empty() &&
                static_cast<std::int64_t>(b.ergebnis.ladungen.size()) <= b.schranke.wert()};
}

// The moves of the eight runs of a time-mode call on eight threads against the moves the same eight runs make
// each alone on one thread in the same time (run r of a call has the seed of a one-run call whose seed is r
// higher), so both sides decode the same sequences.
struct Zeitvergleich {
    double allein = 0, zusammen = 0;
    bool amZiel = false;
};

Zeitvergleich zeitVergleich(const Planungsauftrag& a, double sekunden) {
    Zeitvergleich v;
    for (std::int64_t r = 0; r < laeufe; ++r) {
        Planungsauftrag einzeln = a;
        einzeln.seed = a.seed + static_cast<std::uint64_t>(r);
        const Zeitmessung m = zeitmodus(einzeln, 1, sekunden);
        v.allein += m.zuege;
        v.amZiel = v.amZiel || m.amZiel;
    }
    const Zeitmessung m = zeitmodus(a, static_cast<std::size_t>(laeufe), sekunden);
    v.zusammen = m.zuege;
    v.amZiel = v.amZiel || m.amZiel;
    return v;
}

Messung plane(const Planungsauftrag& a, std::size_t faeden) {
    const double p = prozessorSekunden();
    const auto t = Uhr::now();
    Messung m{0, 0, Planer::plane(a, nullptr, {}, {}, faeden)};
    m.sekunden = sekundenSeit(t);
    m.prozessor = prozessorSekunden() - p;
    // The duration is the only field that may differ between two calls; an acceptance ratio without enough
    // proposals is NaN, which equals nothing, so it becomes a value no ratio takes.
    m.bericht.dauer = 0;
    for (double* w : {&m.bericht.annahme.anfang, &m.bericht.annahme.ende})
        if (std::isnan(*w))
            *w = -1;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path daten =
        std::getenv("TOVARO_BENCHDATEN") ? std::getenv("TOVARO_BENCHDATEN") : "../shared/bench-data";
    std::string nurFall;
    double faktor = 1;
    int runden = 1;
    double zeit = 2;
    std::optional<std::size_t> nurFaeden;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], wert = argv[i + 1];
        if (opt == "--schleife") {
            const double s = schleife(std::atoll(wert.c_str()));
            return s < 0 ? 1 : 0;
        }
        if (opt == "--daten")
            daten = wert;
        else if (opt == "--fall")
            nurFall = wert;
        else if (opt == "--zuege")
            faktor = std::atof(wert.c_str());
        else if (opt == "--runden")
            runden = std::max(1, std::atoi(wert.c_str()));
        else if (opt == "--sekunden")
            zeit = std::max(0.0, std::atof(wert.c_str()));
        else if (opt == "--faeden")
            nurFaeden = static_cast<std::size_t>(std::atoll(wert.c_str()));
        else {
            std::fprintf(stderr, "unknown option %s\n", opt.c_str());
            return 2;
        }
    }

    std::vector<Fall> faelle;
    try {
        faelle.push_back({"BR7 instance 1, one container", "br", brInstanz(daten / "br" / "BR7.txt", 1)});
        faelle.push_back(
            {"MPV class 1, n = 200, instance 1, bins", "mpv", mpvInstanz(daten / "mpv" / "1_200" / "1")});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s (give the folder of the benchmark sets with --daten)\n", e.what());
        return 2;
    }
    faelle[0].auftrag.iterationen = static_cast<std::int64_t>(1008 * faktor);
    faelle[1].auftrag.iterationen = static_cast<std::int64_t>(710 * faktor);
    for (Fall& f : faelle)
        f.auftrag.laeufe = laeufe;

    const std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
    std::printf("load average %.2f at the start; %zu processors\n", lastMittel(), Planer::prozessoren());

    bool gleich = true;
    for (const Fall& fall : faelle) {
        if (!nurFall.empty() && fall.kurz != nurFall)
            continue;
        const Planungsauftrag& a = fall.auftrag;
        const auto zuege = static_cast<double>(*a.iterationen * laeufe);
        std::printf("== %s: %zu pieces, %lld moves in each of %lld runs\n", fall.name.c_str(),
                    alleStuecke(a.typen).size(), static_cast<long long>(*a.iterationen),
                    static_cast<long long>(laeufe));
        if (nurFaeden) {
            const Messung m = plane(a, *nurFaeden);
            std::printf("   %zu thread(s): %.2f s, %.1f moves/s in all, %.2f processors busy; %zu loads, %zu "
                        "unplaced\n",
                        *nurFaeden, m.sekunden, zuege / m.sekunden, m.prozessor / m.sekunden,
                        m.bericht.ergebnis.ladungen.size(), m.bericht.ergebnis.nichtLadbar.size());
            continue;
        }

        // The compute loop sized to about the time of one run on one thread.
        // The result is kept, or the compiler drops the probe as a call without effect.
        const auto probeStart = Uhr::now();
        volatile const double probe = schleife(20'000'000);
        (void)probe;
        const std::int64_t schleifenN = static_cast<std::int64_t>(
            20'000'000 * std::max(0.5, 1.0 / std::max(sekundenSeit(probeStart), 1e-3)));

        std::vector<double> einer, acht, decke1, decke8, kerne1, kerne8, zeit1, zeit8;
        bool zeitAmZiel = false;
        std::optional<Planungsbericht> erster;
        for (int r = 0; r < runden; ++r) {
            decke1.push_back(schleifenProzesse(programm, 1, schleifenN));
            const Messung m1 = plane(a, 1);
            decke8.push_back(schleifenProzesse(programm, laeufe, schleifenN));
            const Messung m8 = plane(a, static_cast<std::size_t>(laeufe));
            einer.push_back(m1.sekunden), kerne1.push_back(m1.prozessor / m1.sekunden);
            acht.push_back(m8.sekunden), kerne8.push_back(m8.prozessor / m8.sekunden);
            if (zeit > 0) {
                const Zeitvergleich z = zeitVergleich(a, zeit);
                zeit1.push_back(z.allein), zeit8.push_back(z.zusammen);
                zeitAmZiel = zeitAmZiel || z.amZiel;
            }
            if (!erster)
                erster = m1.bericht;
            const bool hier = m1.bericht == *erster && m8.bericht == *erster;
            gleich = gleich && hier;
            if (!hier)
                std::printf("   round %d: THE PLANS DIFFER\n", r + 1);
        }
        const double t1 = median(einer), t8 = median(acht);
        const double je1 = zuege / t1, je8 = zuege / t8 / static_cast<double>(laeufe);
        const double effizienz = t1 / t8 / static_cast<double>(laeufe);
        const double decke = median(decke1) / median(decke8);
        std::printf("   1 thread: %.2f s, %.1f moves/s (%.2f processors busy)\n", t1, je1, median(kerne1));
        std::printf("   %lld threads: %.2f s, %.1f moves/s per thread, %.1f in all (%.2f processors busy)\n",
                    static_cast<long long>(laeufe), t8, je8, je8 * static_cast<double>(laeufe),
                    median(kerne8));
        // Busy share × efficiency while busy = efficiency.
        const double belegt = median(kerne8) / static_cast<double>(laeufe);
        std::printf(
            "   parallel efficiency %.3f; machine ceiling (compute loop, %lld processes against 1) %.3f; "
            "engine / ceiling %.3f\n",
            effizienz, static_cast<long long>(laeufe), decke, effizienz / decke);
        std::printf("   of which: threads busy %.3f of the time (the runs end one after another), efficiency "
                    "while busy %.3f, / ceiling %.3f\n",
                    belegt, effizienz / belegt, effizienz / belegt / decke);
        if (zeit > 0) {
            const double z1 = median(zeit1), z8 = median(zeit8);
            std::printf(
                "   time mode, %.1f s a call: the %lld runs each alone on 1 thread %.0f moves, together "
                "on %lld threads %.0f; efficiency %.3f, engine / ceiling %.3f%s\n",
                zeit, static_cast<long long>(laeufe), z1, static_cast<long long>(laeufe), z8, z8 / z1,
                z8 / z1 / decke,
                zeitAmZiel ? " (a plan reached the lower bound: runs may have stopped early)" : "");
        }
        std::printf("   plan: %zu loads, %zu unplaced; same plan on 1 and %lld threads: %s (medians of %d "
                    "round(s))\n",
                    erster->ergebnis.ladungen.size(), erster->ergebnis.nichtLadbar.size(),
                    static_cast<long long>(laeufe), gleich ? "yes" : "NO", runden);
    }
    std::printf("load average %.2f at the end\n", lastMittel());
    return gleich ? 0 : 1;
}
