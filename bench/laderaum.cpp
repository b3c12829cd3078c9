// Speed of the placement search: placements and whole-load decodes per second, of the real load space and of
// the plain step-by-step one kept in the tests, side by side. Their ratio is the figure that counts; absolute
// times vary between machines.

#include "LaderaumOrakel.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

using namespace TovaroKern;

namespace {

struct Fall {
    std::string name;
    Fahrzeug fahrzeug;
    Regeln regeln;
    std::int64_t setzregel = 0;
    std::vector<Pakettyp> typen;
    std::vector<Stueck> folge;
};

Fahrzeug fahrzeug(std::int64_t L, std::int64_t B, std::int64_t H, double nutzlast) {
    Fahrzeug f;
    f.name = "F";
    f.laenge = L, f.breite = B, f.hoehe = H;
    f.nutzlast = nutzlast;
    return f;
}

Pakettyp typ(std::int64_t l, std::int64_t b, std::int64_t h, double g, std::int64_t anzahl) {
    Pakettyp t;
    t.name = "T";
    t.laenge = l, t.breite = b, t.hoehe = h;
    t.gewicht = g;
    t.anzahl = anzahl;
    t.drehung = Drehung::hochachse;
    t.stapelbar = true;
    return t;
}

// (a) 400 mixed cartons of 20 types in a semitrailer.
Fall gemischt() {
    Fall f{"(a) 400 mixed cartons, 20 types, trailer", fahrzeug(13600, 2450, 2700, 24000), {}, 0, {}, {}};
    f.regeln = Regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    SplitMix64 g{42};
    for (int i = 0; i < 20; ++i) {
        Pakettyp t = typ(10 * g.ganz(25, 80), 10 * g.ganz(20, 60), 10 * g.ganz(20, 60), g.ganz(5, 40), 20);
        t.drehung = g.ganz(4) == 0 ? Drehung::alle : Drehung::hochachse;
        t.stapelbar = g.ganz(5) != 0;
        if (g.ganz(3) == 0)
            t.maxAuflast = 100.0 * static_cast<double>(g.ganz(1, 5));
        f.typen.push_back(t);
    }
    f.folge = standardReihenfolge(alleStuecke(f.typen), f.typen, false);
    return f;
}

// (b) 33 floor-only Euro pallets.
Fall paletten() {
    Fall f{"(b) 33 floor-only Euro pallets, trailer", fahrzeug(13600, 2450, 2700, 24000), {}, 0, {}, {}};
    f.regeln = Regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    Pakettyp t = typ(1200, 800, 1500, 500, 33);
    t.stapelbar = false;
    t.nurBoden = true;
    f.typen = {t};
    f.folge = alleStuecke(f.typen);
    return f;
}

// (c) A tall stack of 100 mm cubes in running bond: every other course starts with a half cube, so each cube
// rests on two below it.
Fall verband(std::int64_t lagen) {
    Fall f{"(c) bonded stack of 100 mm cubes, " + std::to_string(lagen) + " courses",
           fahrzeug(1050, 300, 100 * lagen, 1e6),
           {},
           2,
           {},
           {}};
    f.regeln = Regeln{0.5, false, false, 0, Verteilung::ersteVoll};
    Pakettyp wuerfel = typ(100, 100, 100, 2, 0), halb = typ(50, 100, 100, 1, 0);
    wuerfel.drehung = halb.drehung = Drehung::keine;
    f.typen = {wuerfel, halb};
    std::int64_t nw = 0, nh = 0;
    for (std::int64_t lage = 0; lage < lagen; ++lage) {
        if (lage % 2 == 0)
            for (int i = 0; i < 3; ++i)
                f.folge.push_back({1, nh++});
        for (int i = 0; i < 30; ++i)
            f.folge.push_back({0, nw++});
        if (lage % 2 == 1)
            for (int i = 0; i < 3; ++i)
                f.folge.push_back({1, nh++});
    }
    f.typen[0].anzahl = nw, f.typen[1].anzahl = nh;
    return f;
}

// (d) A van with wheel arches, loaded from the side in a loadable order, three unloading stops.
Fall lieferwagen() {
    Fall f{"(d) van, wheel arches, side door, stops", fahrzeug(4300, 1800, 1900, 1500), {}, 0, {}, {}};
    f.fahrzeug.hindernisse = {{2600, 0, 0, 900, 250, 300}, {2600, 1550, 0, 900, 250, 300}};
    f.fahrzeug.zugang = Zugang::seite;
    f.fahrzeug.tuerBreite = 1250;
    f.fahrzeug.tuerHoehe = 1800;
    f.regeln = Regeln{0.7, true, true, 0, Verteilung::ersteVoll};
    SplitMix64 g{7};
    for (int i = 0; i < 8; ++i) {
        Pakettyp t = typ(10 * g.ganz(25, 70), 10 * g.ganz(20, 50), 10 * g.ganz(20, 50), g.ganz(3, 25), 10);
        t.abladestelle = g.ganz(1, 3);
        f.typen.push_back(t);
    }
    f.folge = standardReihenfolge(alleStuecke(f.typen), f.typen, true);
    return f;
}

struct Messung {
    double sekunden = 0; // per decode
    std::size_t platziert = 0;
    std::vector<Quader> boxen;
};

// The fastest of repeated decodes: other work on the machine only ever slows a run down.
template <class Raum, class Vorbereiten>
Messung miss(const Fall& f, double mindestens, Vorbereiten vorbereiten) {
    const auto daten = typDaten(f.typen, f.regeln);
    Messung m;
    m.sekunden = 1e300;
    double gesamt = 0;
    do {
        const auto start = std::chrono::steady_clock::now();
        Raum r(f.fahrzeug, f.regeln, f.setzregel, daten);
        vorbereiten(r);
        for (const Stueck& s : f.folge)
            r.setze(s, std::nullopt);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.sekunden = std::min(m.sekunden, t);
        gesamt += t;
        if constexpr (requires { r.boxen(); })
            m.boxen = r.boxen();
        else
            m.boxen = r.k;
    } while (gesamt < mindestens);
    m.platziert = m.boxen.size() - f.fahrzeug.hindernisse.size();
    return m;
}

void zeile(const char* wer, const Messung& m) {
    std::printf("    %-34s %9.0f placements/s %9.1f decodes/s  (%zu placed, %.3f ms per decode)\n", wer,
                static_cast<double>(m.platziert) / m.sekunden, 1.0 / m.sekunden, m.platziert,
                m.sekunden * 1e3);
}

void vergleich(const Fall& f, bool pfadweise) {
    std::printf("%s: %zu pieces\n", f.name.c_str(), f.folge.size());
    const Messung echt = miss<Laderaum>(f, 1.0, [](Laderaum&) {});
    const Messung orakel =
        miss<Orakel::Laderaum>(f, 1.0, [&](Orakel::Laderaum& r) { r.pfadweise = pfadweise; });
    zeile("real search", echt);
    zeile(pfadweise ? "plain search" : "plain search, loads top-down", orakel);
    std::printf("    ratio %.1f x%s\n", orakel.sekunden / echt.sekunden,
                echt.boxen == orakel.boxen ? "" : "   PLACEMENTS DIFFER");
}

} // namespace

int main() {
    vergleich(gemischt(), true);
    vergleich(paletten(), true);
    // The full stack with the plain search accumulating loads top-down; the walk over every path only on low
    // stacks, where its time doubles with every course.
    vergleich(verband(27), false);
    std::printf("    the plain search walking every path of the carried loads:\n");
    for (std::int64_t lagen = 10; lagen <= 27; lagen += 2) {
        const Fall f = verband(lagen);
        const Messung echt = miss<Laderaum>(f, 0.2, [](Laderaum&) {});
        const Messung pfad = miss<Orakel::Laderaum>(f, 0.0, [](Orakel::Laderaum& r) { r.pfadweise = true; });
        std::printf("      %2lld courses: real %8.3f ms, path walk %10.1f ms per decode\n",
                    static_cast<long long>(lagen), echt.sekunden * 1e3, pfad.sekunden * 1e3);
        if (pfad.sekunden > 3.0) {
            std::printf("      (stopped: each further course doubles the path walk)\n");
            break;
        }
    }
    vergleich(lieferwagen(), true);
}
