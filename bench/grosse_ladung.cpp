// Large parcel loads in semitrailers, on one thread: how soon the first complete plan stands, how many moves
// a second the search makes after it, how many it makes within a planning call's time budget, and how soon a
// planning call returns once its cancel token is set.
//
// The load: `stueck` pieces spread evenly over `arten` carton sizes with edges of 200 to 800 mm and 2 to 20
// kg, every orientation allowed, stackable; 80 % minimum support and a loadable order; 13.6 m semitrailers
// (13,600 × 2,480 × 2,700 mm, 24 t, so that the volume binds), as many as the load needs. The generator is
// seeded: the same options give the same request.
//
// Figures, one line per size and part, as name=value pairs so that two builds' outputs can be set side by
// side:
// - erster: the start candidate of the first vehicle sequence (the three placement rules decoded in turn and
//   the best taken), the first complete plan every planning call makes;
// - zuege: moves (a neighbour, its decoding, its price) made for `sekunden` right after it;
// - budget: one planning call with a time budget of `sekunden`, one run, one thread: its moves and its time;
// - stopp: a planning call with a long budget whose cancel token is set `stopp` seconds after its start: the
//   time from the token to the return.
//
// Usage: bench_grosse_ladung [--stueck N[,N…]] [--arten N] [--sekunden S] [--stopp S] [--teile LIST]
//                            [--saat N]
//   --stueck    the piece counts (default 1000,5000,20000)
//   --arten     carton sizes (default 200)
//   --sekunden  time of the moves and budget of the planning call (default 10)
//   --stopp     seconds from the start of a planning call to its cancel (default 1)
//   --teile     the parts to run, of erster,zuege,budget,stopp (default all)
//   --saat      seed of the load's generator (default 28)
//   --auflage   the minimum support share (default 0.8)
//   --ladbar    1: a loadable order, 0: none (default 1)

#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace TovaroKern;
using namespace Messhilfen;

namespace {

Fahrzeug auflieger() {
    Fahrzeug f;
    f.name = "Sattelauflieger 13,6 m";
    f.laenge = 13600, f.breite = 2480, f.hoehe = 2700;
    f.nutzlast = 24000;
    return f;
}

// `stueck` pieces over `arten` sizes, the first `stueck % arten` sizes one piece more.
Planungsauftrag ladung(std::int64_t stueck, std::int64_t arten, std::uint64_t saat, double auflage,
                       bool ladbar) {
    SplitMix64 z{saat};
    std::vector<Pakettyp> typen;
    for (std::int64_t i = 0; i < arten; ++i) {
        Pakettyp t;
        t.name = "Karton " + std::to_string(i + 1);
        t.laenge = z.ganz(200, 800), t.breite = z.ganz(200, 800), t.hoehe = z.ganz(200, 800);
        t.gewicht = static_cast<double>(z.ganz(2, 20));
        t.anzahl = stueck / arten + (i < stueck % arten ? 1 : 0);
        t.drehung = Drehung::alle;
        t.stapelbar = true;
        typen.push_back(t);
    }
    const Regeln r{.mindestAuflage = auflage,
                   .abladestellenBeachten = false,
                   .ladbareReihenfolge = ladbar,
                   .zugabe = 0,
                   .verteilung = Verteilung::ersteVoll};
    // As many trailers as the load needs: the cap stays out of the way.
    return Auftragsbau(std::move(typen), {auflieger()}, r).maxFahrzeuge(200).laeufe(1).auftrag();
}

struct Optionen {
    std::vector<std::int64_t> stueck{1000, 5000, 20000};
    std::int64_t arten = 200;
    double sekunden = 10, stopp = 1;
    double auflage = 0.8;
    bool ladbar = true;
    std::string teile = "erster,zuege,budget,stopp";
    std::uint64_t saat = 28;
    bool teil(const char* name) const { return teile.find(name) != std::string::npos; }
};

Optionen lies(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], w = argv[i + 1];
        if (a == "--stueck") {
            o.stueck.clear();
            std::stringstream s(w);
            for (std::string teil; std::getline(s, teil, ',');)
                o.stueck.push_back(std::atoll(teil.c_str()));
        } else if (a == "--arten")
            o.arten = std::atoll(w.c_str());
        else if (a == "--sekunden")
            o.sekunden = std::atof(w.c_str());
        else if (a == "--stopp")
            o.stopp = std::atof(w.c_str());
        else if (a == "--auflage")
            o.auflage = std::atof(w.c_str());
        else if (a == "--ladbar")
            o.ladbar = std::atoi(w.c_str()) != 0;
        else if (a == "--teile")
            o.teile = w;
        else if (a == "--saat")
            o.saat = std::strtoull(w.c_str(), nullptr, 10);
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            std::exit(2);
        }
    }
    return o;
}

std::size_t ungeladen(const Ergebnis& e) {
    return e.nichtLadbar.size();
}

} // namespace

int main(int argc, char** argv) {
    const Optionen o = lies(argc, argv);
    for (const std::int64_t n : o.stueck) {
        const Planungsauftrag a = ladung(n, o.arten, o.saat, o.auflage, o.ladbar);
        const std::vector<Stueck> stuecke =
            standardReihenfolge(alleStuecke(a.typen), a.typen, a.regeln.abladestellenBeachten);
        // As the search driver builds it for its first vehicle sequence.
        const Bewerter b = Bewerter::fuer(
            std::make_shared<const Aufbau::Vorbereitung>(a.typen, a.fahrzeuge, a.regeln),
            Planer::folge(0, a.fahrzeuge), a.maxFahrzeuge, Zusatzterme::standard(a.typen, a.fahrzeuge));

        std::optional<Loesung> start;
        if (o.teil("erster") || o.teil("zuege")) {
            const auto t = Uhr::now();
            const double p = prozessorSekunden();
            auto [l, kosten] = Planer::start(b, stuecke);
            const double s = sekundenSeit(t), ps = prozessorSekunden() - p;
            const Ergebnis e = b.dekodiere(l);
            std::printf(
                "stueck=%lld arten=%lld teil=erster sekunden=%.4f prozessor=%.4f regel=%lld ladungen=%zu "
                "ungeladen=%zu\n",
                static_cast<long long>(n), static_cast<long long>(o.arten), s, ps,
                static_cast<long long>(l.setzregel), e.ladungen.size(), ungeladen(e));
            std::fflush(stdout);
            start = std::move(l);
        }
        if (o.teil("zuege")) {
            SplitMix64 zufall{7};
            Loesung l = *start;
            double summe = 0;
            std::int64_t zuege = 0;
            const auto t = Uhr::now();
            const double p = prozessorSekunden();
            double s = 0;
            while ((s = sekundenSeit(t)) < o.sekunden) {
                l = Annealing::zug(l, zufall);
                summe += b.kosten(b.dekodiere(l));
                ++zuege;
            }
            const double ps = prozessorSekunden() - p;
            std::printf("stueck=%lld arten=%lld teil=zuege zuege=%lld sekunden=%.3f zuege_je_s=%.3f "
                        "zuege_je_prozessor_s=%.3f%s\n",
                        static_cast<long long>(n), static_cast<long long>(o.arten),
                        static_cast<long long>(zuege), s, static_cast<double>(zuege) / s,
                        static_cast<double>(zuege) / ps, summe < 0 ? " ?" : "");
            std::fflush(stdout);
        }
        if (o.teil("budget")) {
            Planungsauftrag budget = a;
            budget.zeitbudget = o.sekunden;
            const auto t = Uhr::now();
            const Planungsbericht r = Planer::plane(budget, nullptr, {}, {}, 1);
            std::printf(
                "stueck=%lld arten=%lld teil=budget budget=%.1f sekunden=%.3f zuege=%lld ladungen=%zu "
                "ungeladen=%zu\n",
                static_cast<long long>(n), static_cast<long long>(o.arten), o.sekunden, sekundenSeit(t),
                static_cast<long long>(r.iterationen), r.ergebnis.ladungen.size(), ungeladen(r.ergebnis));
            std::fflush(stdout);
        }
        if (o.teil("stopp")) {
            Planungsauftrag lang = a;
            lang.zeitbudget = 3600;
            Abbruch abbruch;
            Uhr::time_point gesetzt;
            std::thread stopp([&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(o.stopp));
                gesetzt = Uhr::now();
                abbruch.ausloesen();
            });
            const Planungsbericht r = Planer::plane(lang, &abbruch, {}, {}, 1);
            stopp.join();
            std::printf(
                "stueck=%lld arten=%lld teil=stopp nach=%.2f sekunden=%.3f abgebrochen=%d ladungen=%zu "
                "ungeladen=%zu\n",
                static_cast<long long>(n), static_cast<long long>(o.arten), o.stopp, sekundenSeit(gesetzt),
                r.abgebrochen ? 1 : 0, r.ergebnis.ladungen.size(), ungeladen(r.ergebnis));
            std::fflush(stdout);
        }
    }
    return 0;
}
