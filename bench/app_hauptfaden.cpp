// Main-thread work of the workspace, the figures that decide whether the user interface stays responsive: the
// handling of a run's final report (the naive comparison plan, the summary and every figure derived from the
// shown load), opening a document with a stored result, one keystroke of an edit, and one redraw of the views
// (every derived figure read once). Each on the built-in example and on a plan of 400 cartons on the
// example's vehicle with axle data; the limit is one frame, 16 ms.
//
// Usage: bench_app_hauptfaden [seconds per planning run, default 1] [repetitions, default 5]

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Beispiele.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace TovaroApp;

namespace {

using Messhilfen::Messung;
using Messhilfen::millisekunden;

void zeile(const char* was, const Messung& m) {
    std::printf("  %-44s median %8.2f ms   max %8.2f ms %s\n", was, m.median(), m.hoechstens(),
                m.hoechstens() > 16 ? "  > 1 frame" : "");
}

// 20 carton types of random size (200 … 700 mm) and weight, `jeArt` pieces each (400 in all by default).
std::vector<TovaroKern::Pakettyp> kartons(std::int64_t kgVon, std::int64_t kgBis, std::int64_t jeArt = 20) {
    TovaroKern::SplitMix64 z{7};
    std::vector<TovaroKern::Pakettyp> typen;
    for (int i = 0; i < 20; ++i) {
        TovaroKern::Pakettyp t;
        t.id = TovaroKern::UUID::zufaellig();
        t.name = "Karton " + std::to_string(i + 1);
        t.laenge = z.ganz(200, 700);
        t.breite = z.ganz(200, 600);
        t.hoehe = z.ganz(150, 500);
        t.gewicht = static_cast<double>(z.ganz(kgVon, kgBis));
        t.anzahl = jeArt;
        t.drehung = TovaroKern::Drehung::hochachse;
        t.stapelbar = true;
        typen.push_back(std::move(t));
    }
    return typen;
}

// Every figure a redraw of all views reads once.
void allesLesen(const Arbeitsstand& a) {
    (void)a.schranke();
    (void)a.aktuellesFahrzeug();
    (void)a.verstoesse();
    (void)a.kistenMitVerstoss();
    (void)a.aktuelleAchslasten();
    (void)a.verschiebung();
    (void)a.lsvaVergleich();
    (void)a.stueckzahl();
    (void)a.gesamtvolumen();
}

// Announcements of the derived figures since the last look.
int meldungen = 0;

// A workspace watched as the views watch it: every announcement of the derived figures reads them all once,
// as the views' bindings do when they are drawn again.
std::unique_ptr<Arbeitsstand> stand(double sekunden) {
    Testumgebung t;
    t.aktiv = true;
    t.zeitbudget = sekunden;
    auto a = std::make_unique<Arbeitsstand>(t);
    QObject::connect(a.get(), &Arbeitsstand::abgeleitetGeaendert, a.get(), [w = a.get()] {
        ++meldungen;
        allesLesen(*w);
    });
    return a;
}

// Runs the planner and returns the main-thread time of the event that took its final report (the one that
// clears `laeuft`); the snapshots before it are cheap and not counted.
double laufAbwarten(Arbeitsstand& a) {
    double fertig = -1;
    a.optimieren();
    meldungen = 0;
    QDeadlineTimer grenze(600'000);
    while (a.laeuft() && !grenze.hasExpired()) {
        const double ms = millisekunden([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
        if (!a.laeuft() && fertig < 0)
            fertig = ms;
    }
    return fertig;
}

// `nachDemLauf` may change the project after the run without the edit entry, so the stored result stays.
void messen(const char* name, const TovaroKern::Projekt& projekt, double sekunden, int wiederholungen,
            const std::function<void(Arbeitsstand&)>& nachDemLauf = {}) {
    std::printf("%s\n", name);
    QTemporaryDir ordner;
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("plan.tovaro"));
    Messung fertig, oeffnen, tippen, lesen, einfach, kennwerte;
    std::size_t ladungen = 0, platzierungen = 0;
    std::optional<std::int64_t> verschiebung;
    int ansagen[3] = {};
    for (int i = 0; i < wiederholungen; ++i) {
        auto a = stand(sekunden);
        a->setzeProjekt(projekt);
        fertig.add(laufAbwarten(*a));
        ansagen[0] = meldungen;
        if (nachDemLauf)
            nachDemLauf(*a);
        ladungen = a->projekt().ergebnis->ladungen.size();
        platzierungen = a->projekt().ergebnis->ladungen.front().platzierungen.size();
        lesen.add(millisekunden([&] { allesLesen(*a); }));
        // The parts of the final report's work: the naive comparison plan and the derived figures.
        const auto& pr = a->projekt();
        einfach.add(millisekunden([&] {
            (void)TovaroKern::Planer::einfach(pr.ergebnis->typen(pr.typen), pr.fahrzeuge.front(), pr.regeln);
        }));
        kennwerte.add(millisekunden([&] { (void)a->kennwerteFrisch(); }));
        verschiebung = a->verschiebung();
        a->sichern(pfad);

        auto b = stand(sekunden);
        meldungen = 0;
        oeffnen.add(millisekunden([&] { b->oeffnen(pfad); }));
        ansagen[1] = meldungen;
        meldungen = 0;
        // One keystroke of the type editor's name field on the opened document.
        auto typ = b->projekt().typen.front();
        typ.name += "x";
        tippen.add(millisekunden([&] { b->typAendern(typ); }));
        ansagen[2] = meldungen;
    }
    std::printf("  %zu loads, %zu placements in the first, proposed shift %s\n", ladungen, platzierungen,
                verschiebung ? (std::to_string(*verschiebung) + " mm").c_str() : "none");
    std::printf("  announcements of the derived figures: %d for a run, %d on opening, %d per keystroke\n",
                ansagen[0], ansagen[1], ansagen[2]);
    zeile("final report of a run (fertig)", fertig);
    zeile("opening the document with its result", oeffnen);
    zeile("one keystroke in a type's name", tippen);
    zeile("one redraw reading every derived figure", lesen);
    zeile("  part: the naive comparison plan", einfach);
    zeile("  part: the derived figures computed afresh", kennwerte);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 1.0;
    const int wiederholungen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    const TovaroKern::Projekt beispiel = Beispiele::projekt();
    messen("Example (119 pieces, one vehicle with axle data)", beispiel, sekunden, wiederholungen);

    TovaroKern::Projekt gross = beispiel;
    gross.typen = kartons(3, 25);
    messen("400 cartons on the example's vehicle", gross, sekunden, wiederholungen);

    // Heavier cartons: the load overloads an axle, so the shift towards the door is searched.
    gross.typen = kartons(15, 25);
    messen("400 heavy cartons on the example's vehicle", gross, sekunden, wiederholungen);

    // The same plan judged against a front-axle limit 100 kg below its front-axle load: every redraw and the
    // opening search the shift towards the door.
    messen("400 heavy cartons, front axle 100 kg over its limit", gross, sekunden, wiederholungen,
           [](Arbeitsstand& a) {
               TovaroKern::Projekt p = a.projekt();
               const auto achslasten = a.aktuelleAchslasten();
               const auto vorne = achslasten->postenVon(TovaroKern::Achslasten::Groesse::vorne);
               p.fahrzeuge.front().achsen->grenzeVorne.technisch = vorne->last - 100;
               a.setzeProjekt(p);
           });

    // How the work grows: 2000 cartons over several loads.
    gross.typen = kartons(3, 25, 100);
    messen("2000 cartons on the example's vehicle", gross, sekunden, std::min(wiederholungen, 3));
    return 0;
}
