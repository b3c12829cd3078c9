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
//   time from the token to the return;
// - reparatur: the repair passes as the search driver runs them on its best plan (emptying the last vehicle,
//   the axle-load repair, the cheaper vehicles, the even spreading, each on the plan the one before left),
//   here on the first plan, each pass timed; for five kinds of request (`faelle`): the load as it is (eben),
//   with even spreading (gleichmaessig), with a fleet of three vehicle types of different cost (flotte), with
//   pieces five times as heavy in box trucks whose rear axle a full load overloads (achsen), and all of
//   these together (alles: the truck with axles first, then the trailer and a smaller truck, heavy pieces,
//   even spreading);
// - reparaturstopp: the same passes under a cancel token set from another thread halfway through the time
//   the reparatur part measured for them (else after `stopp` seconds): the time from the token to the return;
// - reparaturorakel: the plain forms of the passes (tests/orakel/ReparaturOrakel.hpp) in the same chain,
//   each pass's plan set beside what the fast pass makes of the same input (gleich=1 when they agree).
//
// Usage: bench_grosse_ladung [--stueck N[,N…]] [--arten N] [--sekunden S] [--stopp S] [--teile LIST]
//                            [--saat N]
//   --stueck    the piece counts (default 1000,5000,20000)
//   --arten     carton sizes (default 200)
//   --sekunden  time of the moves and budget of the planning call (default 10)
//   --stopp     seconds from the start of a planning call to its cancel (default 1)
//   --teile     the parts to run, of erster,zuege,budget,stopp,reparatur,reparaturstopp,reparaturorakel
//               (default all but reparaturorakel)
//   --faelle    the kinds of request of the repair parts, of eben,gleichmaessig,flotte,achsen,alles (default
//               all)
//   --saat      seed of the load's generator (default 28)
//   --auflage   the minimum support share (default 0.8)
//   --ladbar    1: a loadable order, 0: none (default 1)

#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"
#include "ReparaturOrakel.hpp"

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

// A box truck with axle data whose rear axle (10 t) a full load of heavy pieces, centred in the load space,
// overloads.
Fahrzeug achsKoffer() {
    Fahrzeug f = fahrzeug("Koffer 18 t", 7200, 2480, 2450, 10000, 500.0);
    Achsen x(Achsen::Art::motorwagen);
    x.vorderachse = -1200, x.hinterachse = 4300;
    x.leerVorne = 4800, x.leerHinten = 3200;
    x.grenzeVorne.technisch = 7500, x.grenzeHinten.technisch = 10000, x.grenzeGesamt.technisch = 18000;
    f.achsen = x;
    return f;
}

// The load as one kind of request of the repair parts (see the head of the file); none for an unknown name.
std::optional<Planungsauftrag> fall(Planungsauftrag a, const std::string& name) {
    Fahrzeug gross = auflieger();
    gross.kostenJeFahrt = 900.0;
    const Fahrzeug klein = fahrzeug("Koffer 7,5 t", 6100, 2440, 2300, 2800, 400.0);
    const auto schwer = [&a] {
        for (auto& t : a.typen)
            t.gewicht *= 5;
    };
    if (name == "eben")
        return a;
    if (name == "gleichmaessig")
        a.regeln.verteilung = Verteilung::gleichmaessig;
    else if (name == "flotte")
        a.fahrzeuge = {gross, fahrzeug("Koffer 12 t", 7200, 2480, 2450, 5000, 500.0), klein};
    else if (name == "achsen") {
        a.fahrzeuge = {achsKoffer()};
        schwer();
    } else if (name == "alles") {
        a.fahrzeuge = {achsKoffer(), gross, klein};
        schwer();
        a.regeln.verteilung = Verteilung::gleichmaessig;
    } else
        return std::nullopt;
    return a;
}

using Durchgang = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&, Halt&);
using Schlicht = Ergebnis (*)(const Ergebnis&, const Planungsauftrag&);

// A repair pass under a stop condition and its plain form.
struct Pass {
    const char* name;
    Durchgang durchgang;
    Schlicht orakel;
};

// The repair passes the driver runs for the request, in its order.
std::vector<Pass> durchgaenge(const Planungsauftrag& a) {
    std::vector<Pass> d{{"nachfuellen", Planer::nachfuellen, Planer::Orakel::nachfuellen},
                        {"achslastTeilen", Planer::achslastTeilen, Planer::Orakel::achslastTeilen}};
    if (a.fahrzeuge.size() >= 2)
        d.push_back({"verkleinern", Planer::verkleinern, Planer::Orakel::verkleinern});
    if (a.regeln.verteilung == Verteilung::gleichmaessig)
        d.push_back({"gleichmaessig", Planer::gleichmaessig, Planer::Orakel::gleichmaessig});
    return d;
}

// A fingerprint of a plan (FNV-1a over every number of it), so that two builds' plans can be compared.
std::uint64_t fingerabdruck(const Ergebnis& e) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mische = [&h](std::int64_t w) {
        for (int i = 0; i < 8; ++i, w >>= 8)
            h = (h ^ static_cast<std::uint64_t>(w & 0xff)) * 1099511628211ull;
    };
    for (const Ladung& l : e.ladungen) {
        mische(l.fahrzeug), mische(l.setzregel.value_or(-1));
        for (const Platzierung& p : l.platzierungen)
            for (const std::int64_t w : {p.stueck.typ, p.stueck.nr, p.quader.x, p.quader.y, p.quader.z,
                                         p.quader.dx, p.quader.dy, p.quader.dz})
                mische(w);
    }
    for (const NichtLadbar& n : e.nichtLadbar)
        mische(n.stueck.typ), mische(n.stueck.nr), mische(static_cast<std::int64_t>(n.grund));
    return h;
}

// The lightest and the heaviest load, kg.
std::pair<double, double> gewichte(const Ergebnis& e, const Planungsauftrag& a) {
    double leicht = 0, schwer = 0;
    for (std::size_t i = 0; i < e.ladungen.size(); ++i) {
        double g = 0;
        for (const Platzierung& p : e.ladungen[i].platzierungen)
            g += a.typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
        leicht = i == 0 ? g : std::min(leicht, g);
        schwer = i == 0 ? g : std::max(schwer, g);
    }
    return {leicht, schwer};
}

struct Optionen {
    std::vector<std::int64_t> stueck{1000, 5000, 20000};
    std::vector<std::string> faelle{"eben", "gleichmaessig", "flotte", "achsen", "alles"};
    std::int64_t arten = 200;
    double sekunden = 10, stopp = 1;
    double auflage = 0.8;
    bool ladbar = true;
    std::string teile = "erster,zuege,budget,stopp,reparatur,reparaturstopp";
    std::uint64_t saat = 28;
    bool teil(const std::string& name) const {
        std::stringstream s(teile);
        for (std::string t; std::getline(s, t, ',');)
            if (t == name)
                return true;
        return false;
    }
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
        else if (a == "--faelle") {
            o.faelle.clear();
            std::stringstream s(w);
            for (std::string teil; std::getline(s, teil, ',');)
                o.faelle.push_back(teil);
        } else if (a == "--teile")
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

// The repair parts for one kind of request: the first plan as the driver's first sequence makes it, then the
// passes on it, each timed, and the same passes under a cancel token set from another thread.
void reparatur(const Planungsauftrag& a, std::int64_t n, const std::string& name, const Optionen& o) {
    const std::vector<Stueck> stuecke =
        standardReihenfolge(alleStuecke(a.typen), a.typen, a.regeln.abladestellenBeachten);
    const Bewerter b = Bewerter::fuer(
        std::make_shared<const Aufbau::Vorbereitung>(a.typen, a.fahrzeuge, a.regeln),
        Planer::folge(0, a.fahrzeuge), a.maxFahrzeuge, Zusatzterme::standard(a.typen, a.fahrzeuge));
    const auto t0 = Uhr::now();
    const Ergebnis erster = b.dekodiere(Planer::start(b, stuecke).first);
    const auto [leicht0, schwer0] = gewichte(erster, a);
    std::printf(
        "stueck=%lld fall=%s teil=reparatur durchgang=erster sekunden=%.3f ladungen=%zu ungeladen=%zu "
        "kg_min=%.0f kg_max=%.0f plan=%016llx\n",
        static_cast<long long>(n), name.c_str(), sekundenSeit(t0), erster.ladungen.size(), ungeladen(erster),
        leicht0, schwer0, static_cast<unsigned long long>(fingerabdruck(erster)));
    std::fflush(stdout);

    double gesamt = 0;
    if (o.teil("reparatur")) {
        Ergebnis plan = erster;
        for (const auto& [pass, durchgang, _] : durchgaenge(a)) {
            Halt nie;
            const auto t = Uhr::now();
            const double p = prozessorSekunden();
            plan = durchgang(plan, a, nie);
            const double s = sekundenSeit(t), ps = prozessorSekunden() - p;
            gesamt += s;
            const auto [leicht, schwer] = gewichte(plan, a);
            std::printf("stueck=%lld fall=%s teil=reparatur durchgang=%s sekunden=%.3f prozessor=%.3f "
                        "ladungen=%zu ungeladen=%zu kg_min=%.0f kg_max=%.0f plan=%016llx\n",
                        static_cast<long long>(n), name.c_str(), pass, s, ps, plan.ladungen.size(),
                        ungeladen(plan), leicht, schwer,
                        static_cast<unsigned long long>(fingerabdruck(plan)));
            std::fflush(stdout);
        }
        std::printf("stueck=%lld fall=%s teil=reparatur durchgang=alle sekunden=%.3f\n",
                    static_cast<long long>(n), name.c_str(), gesamt);
        std::fflush(stdout);
    }
    if (o.teil("reparaturstopp")) {
        // As the driver runs them: one stop condition for all passes, no pass begun after a stop.
        const double nach = gesamt > 0 ? gesamt / 2 : o.stopp;
        Abbruch abbruch;
        Uhr::time_point gesetzt;
        std::thread stopp([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(nach));
            gesetzt = Uhr::now();
            abbruch.ausloesen();
        });
        Halt halt(&abbruch);
        Ergebnis plan = erster;
        for (const auto& [pass, durchgang, _] : durchgaenge(a))
            if (!halt.erreicht())
                plan = durchgang(plan, a, halt);
        const auto ende = Uhr::now();
        stopp.join();
        const bool vorher = ende < gesetzt;
        std::printf("stueck=%lld fall=%s teil=reparaturstopp nach=%.3f sekunden=%.4f vorher_fertig=%d "
                    "ladungen=%zu ungeladen=%zu\n",
                    static_cast<long long>(n), name.c_str(), nach,
                    vorher ? 0.0 : std::chrono::duration<double>(ende - gesetzt).count(), vorher ? 1 : 0,
                    plan.ladungen.size(), ungeladen(plan));
        std::fflush(stdout);
    }
    if (o.teil("reparaturorakel")) {
        Ergebnis plan = erster;
        for (const auto& [pass, durchgang, orakel] : durchgaenge(a)) {
            const auto t = Uhr::now();
            const Ergebnis schlicht = orakel(plan, a);
            const double s = sekundenSeit(t);
            Halt nie;
            const bool gleich = durchgang(plan, a, nie) == schlicht;
            plan = schlicht;
            std::printf("stueck=%lld fall=%s teil=reparaturorakel durchgang=%s sekunden=%.3f gleich=%d "
                        "plan=%016llx\n",
                        static_cast<long long>(n), name.c_str(), pass, s, gleich ? 1 : 0,
                        static_cast<unsigned long long>(fingerabdruck(plan)));
            std::fflush(stdout);
        }
    }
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
        if (o.teil("reparatur") || o.teil("reparaturstopp") || o.teil("reparaturorakel"))
            for (const std::string& name : o.faelle) {
                const std::optional<Planungsauftrag> f = fall(a, name);
                if (!f) {
                    std::fprintf(stderr, "unknown kind of request %s\n", name.c_str());
                    return 2;
                }
                reparatur(*f, n, name, o);
            }
    }
    return 0;
}
