// Re-planning from a step, as a user does it: the loading-order stepper set to each step of a load, from the
// last but one down to the first, and "Ab hier neu planen" pressed each time. The answers are counted by
// kind (re-planned, load kept, refused), the refusals of a load that passed the rule check as it stood are
// counted apart, and the main-thread time of each call is taken. On the built-in example without and with
// unloading stops, on random loads with stops, maximum loads on top, non-stackable pieces and axle data, and
// on a load of 1,000 cartons. The starting plans come from a fixed number of moves, so two builds start from
// the same loads.
//
// Usage: bench_app_neuabhier [random loads, default 12] [steps timed on the large load, default 15]

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace TovaroApp;
using namespace TovaroKern;

namespace {

using Messhilfen::Messung;
using Messhilfen::millisekunden;

struct Zaehlung {
    int neu = 0, bleibt = 0, verweigert = 0, verweigertObwohlRegelkonform = 0;
    Messung zeiten;
    void drucken(const char* was) const {
        std::printf("  %-40s %4d steps: %4d re-planned, %4d kept, %4d refused (%d of them while the load "
                    "passed the rule check); per call median %.1f ms, max %.1f ms\n",
                    was, neu + bleibt + verweigert, neu, bleibt, verweigert, verweigertObwohlRegelkonform,
                    zeiten.median(), zeiten.hoechstens());
    }
};

// A workspace in test mode whose "Optimieren" plans for half a second.
std::unique_ptr<Arbeitsstand> stand() {
    Testumgebung t;
    t.aktiv = true;
    t.zeitbudget = 0.5;
    return std::make_unique<Arbeitsstand>(t);
}

// The project's plan from a fixed number of moves in two runs: the same in every build of the same engine.
Ergebnis geplant(const Projekt& p, std::int64_t zuege) {
    return Planer::plane(
               Auftragsbau(p.typen, p.fahrzeuge, p.regeln).iterationen(zuege).laeufe(2).seed(1).auftrag())
        .ergebnis;
}

// Every load of the workspace's stored result, each step from the last but one down to the first, the
// workspace's answer sorted by its message.
Zaehlung schrittweise(Arbeitsstand& a) {
    Zaehlung z;
    const auto ladungen = std::ssize(a.projekt().ergebnis->ladungen);
    for (std::int64_t l = 0; l < ladungen; ++l) {
        a.setzeGewaehlteLadung(l);
        const auto stuecke =
            std::ssize(a.projekt().ergebnis->ladungen[static_cast<std::size_t>(l)].platzierungen);
        for (std::int64_t schritt = stuecke - 1; schritt >= 1; --schritt) {
            a.setzeSichtbar(schritt);
            const bool regelkonform = a.verstoesse().empty();
            z.zeiten.werte.push_back(millisekunden([&] { a.neuAbHier(); }));
            const QString m = a.meldung().value_or(QString());
            if (m.contains(QStringLiteral("neu geplant")))
                ++z.neu;
            else if (m.contains(QStringLiteral("bleibt, wie sie ist")))
                ++z.bleibt;
            else {
                ++z.verweigert;
                z.verweigertObwohlRegelkonform += regelkonform ? 1 : 0;
            }
        }
    }
    return z;
}

// Eight carton types of random size and weight for one vehicle, with unloading stops 1 to 3, some not
// stackable and some with a maximum load on top.
std::vector<Pakettyp> zufallsTypen(std::uint64_t saat) {
    SplitMix64 z{saat};
    std::vector<Pakettyp> typen;
    for (int i = 0; i < 8; ++i) {
        Pakettyp t;
        t.id = UUID::zufaellig();
        t.name = "Karton " + std::to_string(i + 1);
        t.laenge = z.ganz(300, 1200);
        t.breite = z.ganz(300, 1000);
        t.hoehe = z.ganz(250, 900);
        t.gewicht = static_cast<double>(z.ganz(10, 250));
        t.anzahl = z.ganz(3, 12);
        t.drehung = Drehung::hochachse;
        t.stapelbar = z.ganz(0, 3) != 0;
        if (z.ganz(0, 3) == 0)
            t.maxAuflast = static_cast<double>(z.ganz(30, 400));
        t.abladestelle = z.ganz(1, 3);
        typen.push_back(std::move(t));
    }
    return typen;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int zufallsLadungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    const int grosseSchritte = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    // The example planned as the user plans it (Optimieren, a time budget: the plan may differ from run to
    // run) and from a fixed number of moves.
    std::printf("The example, step by step through the workspace\n");
    for (const bool optimiert : {true, false})
        for (const bool stellen : {false, true}) {
            auto a = stand();
            a->beispielLaden();
            Projekt p = a->projekt();
            p.regeln.abladestellenBeachten = stellen;
            if (!optimiert)
                p.ergebnis = geplant(p, 2000);
            a->setzeProjekt(p);
            if (optimiert) {
                a->optimieren();
                while (a->laeuft())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            const std::string was = std::string(optimiert ? "Optimieren 0.5 s" : "2000 moves") +
                                    (stellen ? ", unloading stops" : ", the example's rules");
            schrittweise(*a).drucken(was.c_str());
        }

    // Random loads in the example's vehicle (axle data with legal limits), each step of every load that
    // passes the rule check re-planned from the load as planned; stops respected, half of the requests also
    // with a loadable order.
    std::printf(
        "Random loads (stops, maximum loads, non-stackable pieces, axles), each step from the plan\n");
    Zaehlung zufall;
    int ladungen = 0, regelkonform = 0;
    for (int i = 0; i < zufallsLadungen; ++i) {
        auto a = stand();
        a->beispielLaden();
        Projekt p = a->projekt();
        p.typen = zufallsTypen(static_cast<std::uint64_t>(100 + i));
        p.regeln.abladestellenBeachten = true;
        p.regeln.ladbareReihenfolge = i % 2 == 1;
        p.regeln.mindestAuflage = 0.7;
        const Ergebnis e = geplant(p, 500);
        for (const auto& l : e.ladungen) {
            ++ladungen;
            const Fahrzeug& f = p.fahrzeuge[static_cast<std::size_t>(l.fahrzeug)];
            if (!Pruefer::pruefe(l.platzierungen, p.typen, f, p.regeln).empty())
                continue;
            ++regelkonform;
            for (std::int64_t schritt = std::ssize(l.platzierungen) - 1; schritt >= 1; --schritt) {
                std::optional<Ladung> neu;
                zufall.zeiten.werte.push_back(millisekunden(
                    [&] { neu = Nachbessern::neuAbHier(l, schritt, p.typen, f, p.regeln, 300, 1); }));
                ++(neu ? zufall.neu : zufall.verweigert);
                zufall.verweigertObwohlRegelkonform += neu ? 0 : 1;
            }
        }
    }
    std::printf("  %d loads, %d of them passing the rule check\n", ladungen, regelkonform);
    zufall.drucken("steps of those loads");

    // 1,000 cartons in a semitrailer's load space: the time of one call, for steps spread over the load; all
    // stackable, then with every third type not stackable (where the second plan runs when the first fails).
    for (const bool nichtStapelbar : {false, true}) {
        std::printf("A load of 1,000 cartons%s\n", nichtStapelbar ? ", every third type not stackable" : "");
        Projekt p;
        Fahrzeug f;
        f.name = "Sattel";
        f.laenge = 13600, f.breite = 2480, f.hoehe = 2700;
        f.nutzlast = 24000;
        p.fahrzeuge = {f};
        SplitMix64 z{5};
        for (int i = 0; i < 10; ++i) {
            Pakettyp t;
            t.name = "Karton";
            t.laenge = z.ganz(300, 600), t.breite = z.ganz(300, 500), t.hoehe = z.ganz(250, 450);
            t.gewicht = static_cast<double>(z.ganz(5, 20));
            t.anzahl = 100;
            t.drehung = Drehung::hochachse;
            t.stapelbar = !nichtStapelbar || i % 3 != 0;
            p.typen.push_back(t);
        }
        const Ergebnis e = geplant(p, 20);
        const Ladung& l = e.ladungen.front();
        const auto n = std::ssize(l.platzierungen);
        const bool regelkonform = Pruefer::pruefe(l.platzierungen, p.typen, f, p.regeln).empty();
        Zaehlung gross;
        for (int k = 1; k <= grosseSchritte; ++k) {
            const std::int64_t schritt = n * k / (grosseSchritte + 1);
            std::optional<Ladung> neu;
            gross.zeiten.werte.push_back(millisekunden(
                [&] { neu = Nachbessern::neuAbHier(l, schritt, p.typen, f, p.regeln, 300, 1); }));
            ++(neu ? gross.neu : gross.verweigert);
            gross.verweigertObwohlRegelkonform += !neu && regelkonform ? 1 : 0;
        }
        std::printf("  %zd pieces in the first load, %zu loads, %s the rule check\n", n, e.ladungen.size(),
                    regelkonform ? "passing" : "failing");
        gross.drucken("steps spread over the load");
    }
    return 0;
}
