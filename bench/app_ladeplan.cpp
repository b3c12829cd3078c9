// The PDF load plan of a large plan: 10 loads of 300 pieces each on a semitrailer, 10 overview pages and 80
// loading-order pages. Reports the whole export, the time per page without pictures, and the time per 3D
// picture (the renderer is made once per export, and its setup is reported apart).
//
// Pictures need a display: run it under xvfb-run (as run.sh and test.sh run the application). Without one it
// measures the pages only.
//
// Usage: bench_app_ladeplan [repetitions, default 3]

#include "TovaroApp/Ansichten/Ladeplan/Ladeplan.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanBild.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace TovaroApp;

namespace {

// The page count, the pieces per type and the piece numbers in plan() all derive from these two.
// The pieces per load must stay a multiple of 10, the number of types, or the stock no longer
// matches what is placed.
constexpr int ladungen = 10;
constexpr int stueckeJeLadung = 300;

// Read in nanoseconds so that fractions of a millisecond survive.
double ms(const QElapsedTimer& uhr) {
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// Takes a copy, so sorting leaves the caller's measurements in their order.
double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    // With an even count this is the upper of the two middle values: four values give the one at
    // index 2. No values give 0.
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// 10 types of 400 × 400 × 300 mm cartons; each load 300 of them in a grid of 6 across, 5 high, 10 deep.
TovaroKern::Projekt plan() {
    TovaroKern::Projekt p = Arbeitsstand::standardProjekt();
    TovaroKern::Fahrzeug f = Arbeitsstand::standardFahrzeug();
    f.name = "Sattelauflieger";
    f.laenge = 13600;
    f.nutzlast = 24000;
    TovaroKern::Achsen a(TovaroKern::Achsen::Art::sattelzug);
    a.koenigszapfen = 1000, a.aggregat = 10500, a.vorderachse = -1500, a.hinterachse = 2100;
    a.radstand = 3600, a.sattelvormass = 500;
    a.leerVorne = 5000, a.leerHinten = 3000, a.leerZapfen = 2500, a.leerAggregat = 5500;
    a.grenzeVorne.technisch = 7500, a.grenzeHinten.technisch = 11500, a.grenzeAggregat.technisch = 24000;
    a.grenzeGesamt.technisch = 40000;
    f.achsen = a;
    p.fahrzeuge = {f};
    for (int t = 0; t < 10; ++t) {
        TovaroKern::Pakettyp typ;
        typ.id = TovaroKern::UUID::zufaellig();
        typ.name = "Karton " + std::to_string(t + 1);
        typ.laenge = 400, typ.breite = 400, typ.hoehe = 300;
        typ.gewicht = 8 + t;
        // 10 * 300 / 10 = 300 pieces of each type, 30 of them in every load.
        typ.anzahl = ladungen * stueckeJeLadung / 10;
        typ.abladestelle = 1 + t % 3;
        p.typen.push_back(typ);
    }
    // The result is laid out by hand, so no planning run is needed and the positions are the same
    // each time.
    TovaroKern::Ergebnis e;
    for (int l = 0; l < ladungen; ++l) {
        TovaroKern::Ladung ladung{0, {}, std::nullopt};
        for (int k = 0; k < stueckeJeLadung; ++k) {
            // The width fills first, then the height, then the depth. Piece 47 gets x = 1, y = 5,
            // z = 7 % 5 = 2, so it stands at 400, 2000, 600 mm; it is type 7, piece l * 30 + 4, a
            // number no other piece of that type has.
            const std::int64_t x = k / 30, y = k % 6, z = (k / 6) % 5;
            ladung.platzierungen.push_back(
                {{k % 10, l * 30 + k / 10}, {x * 400, y * 400, z * 300, 400, 400, 300}});
        }
        e.ladungen.push_back(std::move(ladung));
    }
    p.ergebnis = std::move(e);
    return p;
}

// The pictures of the load plan, each call timed.
struct GemesseneQuelle : Ladeplan::Bildquelle {
    std::unique_ptr<Ladeplan::Bildquelle> innen;
    // Both pointers refer to variables of main and are not owned; they must be set before the
    // first call of bild().
    std::vector<double>* zeiten = nullptr;
    int* bilder = nullptr;

    std::optional<QImage> bild(const Arbeitsstand& stand, const TovaroKern::Ladung& ladung,
                               const TovaroKern::Fahrzeug& fahrzeug, QSize groesse) override {
        QElapsedTimer uhr;
        uhr.start();
        auto b = innen->bild(stand, ladung, fahrzeug, groesse);
        // The time is kept even when no picture came back, while the counter below rises only for
        // a real one.
        zeiten->push_back(ms(uhr));
        *bilder += b.has_value();
        return b;
    }
};

} // namespace

int main(int argc, char** argv) {
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // Has to happen before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setzeOberflaechenformat();

    Testumgebung test;
    test.aktiv = true;
    Arbeitsstand stand(test);
    stand.setzeProjekt(plan());
    // One overview page per load plus its pieces at 40 to a page, rounded up: 10 * (1 + 7 + 1) =
    // 90.
    const int seiten = ladungen * (1 + stueckeJeLadung / 40 + (stueckeJeLadung % 40 != 0));

    std::vector<double> ohneBilder, mitBildern, aufbau, bildzeiten;
    int bilder = 0;
    qsizetype groesse = 0;
    for (int i = 0; i < wiederholungen; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const auto pdf = Ladeplan::daten(stand);
        ohneBilder.push_back(ms(uhr));
        if (const auto* daten = std::get_if<QByteArray>(&pdf))
            groesse = daten->size();

        // Reset for every export, so the count printed at the end is that of the last one, whereas
        // bildzeiten gathers the pictures of all repetitions.
        bilder = 0;
        const Ladeplan::Bildquellen quellen = [&]() -> std::unique_ptr<Ladeplan::Bildquelle> {
            QElapsedTimer aufbauUhr;
            aufbauUhr.start();
            auto q = std::make_unique<GemesseneQuelle>();
            q->innen = Ladeplan::bildquelle();
            q->zeiten = &bildzeiten;
            q->bilder = &bilder;
            // Taken before the null check, so a setup that yields no renderer is timed too.
            aufbau.push_back(ms(aufbauUhr));
            if (!q->innen)
                return nullptr;
            return q;
        };
        uhr.restart();
        (void)Ladeplan::daten(stand, quellen);
        mitBildern.push_back(ms(uhr));
    }

    std::printf("PDF load plan: %d loads of %d pieces, %d pages, %lld bytes without pictures, median of %d\n",
                ladungen, stueckeJeLadung, seiten, static_cast<long long>(groesse), wiederholungen);
    std::printf("  without pictures: %8.1f ms in all, %6.2f ms per page\n", median(ohneBilder),
                median(ohneBilder) / seiten);
    std::printf("  with pictures:    %8.1f ms in all (%d of %d pictures rendered)\n", median(mitBildern),
                bilder, ladungen);
    std::printf("  renderer setup:   %8.1f ms once per export\n", median(aufbau));
    // The last figure spreads what the pictures add to an export, less the setup, over the
    // pictures: 1500 ms with, 400 ms without and 100 ms setup give 100 ms for each of 10. Without
    // pictures it prints 0 instead of dividing by zero.
    std::printf(
        "  per picture:      %8.1f ms rendering (%zu pictures measured), %.1f ms with its place in the PDF\n",
        median(bildzeiten), bildzeiten.size(),
        bilder > 0 ? (median(mitBildern) - median(ohneBilder) - median(aufbau)) / bilder : 0.0);
    return 0;
}
