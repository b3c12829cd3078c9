// Quitting right after a stop, on large parcel loads: the workspace plans the load, is stopped once the
// search has its first plan, and quits at once, as the application does when "Beenden" follows "Stopp".
// Quitting waits for the run's thread, which after the stop ends the search and then makes the naive
// comparison plan of the stopped run's result. Beside it, the time of that naive plan on its own.
//
// The load: `stueck` pieces over 200 carton sizes with edges of `kante` mm (200 to 800 by default) and 2 to
// 20 kg, every orientation allowed, stackable, in 13.6 m semitrailers (13,600 × 2,480 × 2,700 mm, 24 t); the
// default rules. The naive plan puts every piece on the floor of at most 50 trailers: small cartons make it
// long, since each trailer's floor then holds thousands.
//
// Usage: bench_app_beenden [--stueck N[,N…]] [--kante MIN,MAX] [--wiederholungen N]
//   --stueck          the piece counts (default 5000,20000)
//   --kante           the shortest and longest carton edge in mm (default 200,800)
//   --wiederholungen  runs per count (default 3)

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace TovaroApp;

namespace {

TovaroKern::Projekt ladung(std::int64_t stueck, long kurz, long lang) {
    constexpr std::int64_t arten = 200;
    TovaroKern::SplitMix64 z{28};
    TovaroKern::Projekt p = Arbeitsstand::standardProjekt();
    for (std::int64_t i = 0; i < arten; ++i) {
        auto t = Messhilfen::typ(z.ganz(kurz, lang), z.ganz(kurz, lang), z.ganz(kurz, lang),
                                 static_cast<double>(z.ganz(2, 20)),
                                 stueck / arten + (i < stueck % arten ? 1 : 0), TovaroKern::Drehung::alle);
        t.id = TovaroKern::UUID::zufaellig();
        t.name = "Karton " + std::to_string(i + 1);
        p.typen.push_back(std::move(t));
    }
    auto f = Messhilfen::fahrzeug("Sattelauflieger 13,6 m", 13600, 2480, 2700, 24000);
    f.id = TovaroKern::UUID::zufaellig();
    p.fahrzeuge = {f};
    return p;
}

double millisekunden(QElapsedTimer& uhr) {
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// The milliseconds quitting takes right after the stop; negative when the search brought no plan in time.
double beendenNachStopp(const TovaroKern::Projekt& projekt) {
    Testumgebung t;
    t.aktiv = true;
    t.zeitbudget = 600;
    Arbeitsstand a(t);
    a.setzeProjekt(projekt);
    a.optimieren();
    QDeadlineTimer grenze(600'000);
    while (!a.zwischen() && !grenze.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!a.zwischen())
        return -1;
    a.stoppen();
    QElapsedTimer uhr;
    uhr.start();
    a.beenden();
    return millisekunden(uhr);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::vector<std::int64_t> stuecke{5000, 20000};
    long kurz = 200, lang = 800;
    int wiederholungen = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--stueck") == 0) {
            stuecke.clear();
            std::stringstream liste(argv[i + 1]);
            for (std::string n; std::getline(liste, n, ',');)
                stuecke.push_back(std::atoll(n.c_str()));
        } else if (std::strcmp(argv[i], "--kante") == 0) {
            std::sscanf(argv[i + 1], "%ld,%ld", &kurz, &lang);
        } else if (std::strcmp(argv[i], "--wiederholungen") == 0) {
            wiederholungen = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    for (const auto n : stuecke) {
        const auto projekt = ladung(n, kurz, lang);
        std::vector<double> beenden, einfach;
        for (int w = 0; w < wiederholungen; ++w) {
            beenden.push_back(beendenNachStopp(projekt));
            QElapsedTimer uhr;
            uhr.start();
            (void)TovaroKern::Planer::einfach(projekt.typen, projekt.fahrzeuge.front(), projekt.regeln);
            einfach.push_back(millisekunden(uhr));
        }
        std::printf("stueck=%lld kante=%ld-%ld beenden_nach_stopp_ms=%.1f einfach_allein_ms=%.1f\n",
                    static_cast<long long>(n), kurz, lang, median(beenden), median(einfach));
    }
    return 0;
}
