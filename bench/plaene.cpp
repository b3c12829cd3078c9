// The whole plans of many requests, written out as text, so that two builds of the engine can be compared
// byte for byte: a change meant to make the placement search faster must leave every plan as it was.
//
// The requests: the kinds the other benches and the tests plan (mixed cartons in a truck and a semitrailer,
// Euro pallets, a fleet with counts and costs, unloading stops with side access, an axle-limited semitrailer
// with heavy pieces, a van with wheel arches, a bonded stack of small cubes, palletizing), public benchmark
// instances (Bischoff & Ratcliff container loading, Martello, Pisinger & Vigo bin packing) and large parcel
// loads in semitrailers. Each runs under several rule variants: with and without a loadable order, unloading
// stops, minimum support, door limits, access from the side or both, obstacles, floor-only and maximum-load
// pieces. For each request and variant:
// - each placement rule's fleet filling of the standard piece order (every orientation free), once more with
//   chosen orientations and once with shuffled candidate points;
// - one load space filled with that order under each rule: its boxes, supports, carried loads and candidate
//   points;
// - a planning call of a fixed number of moves on one thread (the report without its times).
//
// Usage: bench_plaene [--daten FOLDER] [--nur TEXT] [--gross 0|1] [--zuege N]
//   --daten  the folder of the benchmark sets (default ../shared/bench-data, or $TOVARO_BENCHDATEN)
//   --nur    only the requests whose name holds TEXT
//   --gross  0 leaves the large parcel loads out (default 1)
//   --zuege  moves per run of the planning calls (default 30)
// The plans go to standard output; the last line counts them.

#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace TovaroKern;
using namespace Messhilfen;

namespace {

// ---- requests ----

// `arten` carton types of random size and weight, `stueck` pieces in all; every fourth may turn every way.
std::vector<Pakettyp> kartons(std::int64_t arten, std::int64_t stueck, std::uint64_t saat,
                              std::int64_t von = 200, std::int64_t bis = 700) {
    SplitMix64 z{saat};
    std::vector<Pakettyp> typen;
    for (std::int64_t i = 0; i < arten; ++i) {
        Pakettyp t = typ(z.ganz(von, bis), z.ganz(von, bis), z.ganz(von, bis),
                         static_cast<double>(z.ganz(3, 25)), stueck / arten + (i < stueck % arten ? 1 : 0));
        if (i % 4 == 3)
            t.drehung = Drehung::alle;
        typen.push_back(t);
    }
    return typen;
}

struct Anfrage {
    std::string name;
    std::vector<Pakettyp> typen;
    std::vector<Fahrzeug> fahrzeuge;
    Regeln regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    std::optional<Palette> palette;
    bool gross = false; // only the fillings and load spaces, no planning call, fewer variants
};

Anfrage neu(std::string name, std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge) {
    Anfrage a;
    a.name = std::move(name), a.typen = std::move(typen), a.fahrzeuge = std::move(fahrzeuge);
    return a;
}

Fahrzeug auflieger() {
    return fahrzeug("Sattelauflieger", 13600, 2480, 2700, 24000);
}

std::int64_t zahl(const std::vector<std::int64_t>& z, std::size_t i) {
    if (i >= z.size())
        throw std::runtime_error("file too short");
    return z[i];
}

// Instance `nr` (from 1) of a Bischoff & Ratcliff file, lengths in cm; a type whose three edges may all stand
// upright turns every way, else about its first upright edge.
Anfrage brInstanz(const std::filesystem::path& datei, std::int64_t nr) {
    const std::vector<std::int64_t> z = zahlen(datei);
    std::size_t i = 1;
    for (std::int64_t p = 1;; ++p) {
        const std::int64_t L = zahl(z, i + 2), B = zahl(z, i + 3), H = zahl(z, i + 4), n = zahl(z, i + 5);
        i += 6;
        if (p < nr) {
            i += static_cast<std::size_t>(8 * n);
            continue;
        }
        Anfrage a;
        a.name = datei.stem().string() + "/" + std::to_string(nr);
        for (std::int64_t k = 0; k < n; ++k, i += 8) {
            std::int64_t kante[3] = {zahl(z, i + 1), zahl(z, i + 3), zahl(z, i + 5)};
            const bool senkrecht[3] = {zahl(z, i + 2) == 1, zahl(z, i + 4) == 1, zahl(z, i + 6) == 1};
            Drehung d = Drehung::alle;
            if (!(senkrecht[0] && senkrecht[1] && senkrecht[2])) {
                d = Drehung::hochachse;
                for (int e = 2; e >= 0; --e)
                    if (senkrecht[e]) {
                        std::swap(kante[e], kante[2]);
                        break;
                    }
            }
            a.typen.push_back(typ(10 * kante[0], 10 * kante[1], 10 * kante[2], 10, zahl(z, i + 7), d));
        }
        a.fahrzeuge = {fahrzeug("Container", 10 * L, 10 * B, 10 * H, 1e9, std::nullopt, 1)};
        return a;
    }
}

// A Martello, Pisinger & Vigo file, lengths in cm, items unturned, as many bins as needed.
Anfrage mpvInstanz(const std::filesystem::path& datei, const std::string& name) {
    const std::vector<std::int64_t> z = zahlen(datei);
    Anfrage a;
    a.name = name;
    for (std::size_t i = 4; i + 2 < z.size(); i += 3)
        a.typen.push_back(typ(10 * z[i], 10 * z[i + 1], 10 * z[i + 2], 10, 1, Drehung::keine));
    a.fahrzeuge = {fahrzeug("Behälter", 10 * zahl(z, 0), 10 * zahl(z, 1), 10 * zahl(z, 2), 1e9)};
    return a;
}

// Parcels of `arten` sizes of 200 to 800 mm in semitrailers, every orientation allowed, 80 % support and a
// loadable order, as the large-load bench makes them.
Anfrage paketladung(std::int64_t stueck, std::int64_t arten, std::uint64_t saat) {
    SplitMix64 z{saat};
    Anfrage a;
    a.name = "parcels " + std::to_string(stueck) + " of " + std::to_string(arten) + " sizes";
    for (std::int64_t i = 0; i < arten; ++i)
        a.typen.push_back(typ(z.ganz(200, 800), z.ganz(200, 800), z.ganz(200, 800),
                              static_cast<double>(z.ganz(2, 20)),
                              stueck / arten + (i < stueck % arten ? 1 : 0), Drehung::alle));
    a.fahrzeuge = {auflieger()};
    a.regeln = Regeln{0.8, false, true, 0, Verteilung::ersteVoll};
    a.gross = true;
    return a;
}

std::vector<Anfrage> anfragen(const std::filesystem::path& daten, bool gross) {
    std::vector<Anfrage> l;
    l.push_back(neu("Euro pallets, semitrailer", {typ(1200, 800, 1600, 500, 50, Drehung::hochachse, false)},
                    {auflieger()}));
    l.push_back(neu("20 carton types / 400 pieces, one truck", kartons(20, 400, 7),
                    {fahrzeug("Koffer 12 t", 7200, 2480, 2450, 5000)}));
    l.push_back(neu("fleet of 4 types, counts and costs", kartons(10, 260, 11),
                    {fahrzeug("Lieferwagen", 4300, 1780, 1940, 1100, 250.0, 3),
                     fahrzeug("Koffer 7,5 t", 6100, 2440, 2300, 2800, 400.0, 2),
                     fahrzeug("Koffer 12 t", 7200, 2480, 2450, 5000, 500.0, 2),
                     fahrzeug("Sattelauflieger", 13600, 2480, 2700, 24000, 900.0, 1)}));
    {
        Anfrage a = neu("3 unloading stops, side access", kartons(9, 180, 13),
                        {fahrzeug("Koffer 12 t, side access", 7200, 2480, 2450, 5000)});
        for (std::size_t i = 0; i < a.typen.size(); ++i)
            a.typen[i].abladestelle = static_cast<std::int64_t>(i % 3) + 1;
        a.fahrzeuge[0].zugang = Zugang::seite;
        a.regeln.abladestellenBeachten = true;
        a.regeln.ladbareReihenfolge = true;
        l.push_back(a);
    }
    {
        Fahrzeug achslast = auflieger();
        Achsen x(Achsen::Art::sattelzug);
        x.koenigszapfen = 800, x.aggregat = 10800, x.radstand = 3600, x.sattelvormass = 600;
        x.leerVorne = 5500, x.leerHinten = 3500, x.leerZapfen = 2500, x.leerAggregat = 5500;
        x.achsenHinten = 1, x.achsenAggregat = 3;
        x.grenzeVorne.technisch = 7500, x.grenzeHinten.technisch = 11500, x.grenzeAggregat.technisch = 24000;
        x.grenzeSattellast.technisch = 11000, x.grenzeGesamt.gesetzlich = 40000;
        achslast.achsen = x;
        l.push_back(
            neu("axle-limited semitrailer, heavy pieces",
                {typ(1200, 1000, 900, 1400, 12, Drehung::hochachse, false), typ(800, 600, 600, 60, 40)},
                {achslast}));
    }
    {
        Fahrzeug van = fahrzeug("Kastenwagen with wheel arches", 3300, 1700, 1750, 1200);
        van.hindernisse = {{2000, 0, 0, 900, 230, 320}, {2000, 1470, 0, 900, 230, 320}};
        l.push_back(neu("van with wheel arches", kartons(6, 60, 17), {van}));
    }
    {
        Fahrzeug van = fahrzeug("van, side door, obstacles partly outside", 4300, 1800, 1900, 1500);
        van.hindernisse = {{2600, 0, 0, 900, 250, 300},
                           {2600, 1550, 0, 900, 250, 300},
                           {-200, 600, 0, 500, 400, 900},
                           {3800, -100, 1500, 600, 700, 500}};
        van.zugang = Zugang::seite;
        van.tuerBreite = 1250;
        van.tuerHoehe = 1800;
        Anfrage a = neu("van, side door, stops", kartons(8, 80, 7, 250, 700), {van});
        for (std::size_t i = 0; i < a.typen.size(); ++i)
            a.typen[i].abladestelle = static_cast<std::int64_t>(i % 3) + 1;
        a.regeln = Regeln{0.7, true, true, 0, Verteilung::ersteVoll};
        l.push_back(a);
    }
    {
        // Running bond of 100 mm cubes and half cubes.
        Pakettyp w = typ(100, 100, 100, 2, 300, Drehung::keine), h = typ(50, 100, 100, 1, 30, Drehung::keine);
        Anfrage a = neu("bonded stack of cubes", {w, h}, {fahrzeug("Schacht", 1050, 300, 2000, 1e6)});
        a.regeln.mindestAuflage = 0.5;
        l.push_back(a);
    }
    {
        Anfrage a =
            neu("mixed cartons, semitrailer, maximum loads", kartons(20, 400, 42, 250, 800), {auflieger()});
        SplitMix64 g{42};
        for (auto& t : a.typen) {
            t.stapelbar = g.ganz(5) != 0;
            if (g.ganz(3) == 0)
                t.maxAuflast = 100.0 * static_cast<double>(g.ganz(0, 5));
            t.nurBoden = g.ganz(9) == 0;
        }
        l.push_back(a);
    }
    {
        Anfrage a = neu("palletizing onto Euro pallets", kartons(6, 120, 5, 200, 600), {auflieger()});
        for (std::size_t i = 0; i < a.typen.size(); ++i)
            a.typen[i].palettieren = i % 2 == 0;
        a.palette = Palettenvorlagen::alle()[0];
        l.push_back(a);
    }
    for (const int n : {1, 4, 7, 10, 15})
        l.push_back(brInstanz(daten / "br" / ("BR" + std::to_string(n) + ".txt"), 1 + n % 3));
    for (const char* m : {"1_50/1", "4_50/2", "5_100/1", "6_50/3", "8_100/2", "9_50/1", "1_200/1"})
        l.push_back(mpvInstanz(daten / "mpv" / m, std::string("MPV ") + m));
    if (gross) {
        l.push_back(paketladung(1000, 200, 28));
        l.push_back(paketladung(600, 40, 3));
        l.push_back(paketladung(2500, 200, 5));
    }
    return l;
}

// ---- rule variants ----

struct Variante {
    std::string name;
    std::function<void(Anfrage&)> aendere;
    bool auchGross = false;
};

std::vector<Variante> varianten() {
    std::vector<Variante> v;
    v.push_back({"as given", [](Anfrage&) {}, true});
    v.push_back({"loadable order", [](Anfrage& a) { a.regeln.ladbareReihenfolge = true; }});
    v.push_back({"no order, no support",
                 [](Anfrage& a) { a.regeln.ladbareReihenfolge = false, a.regeln.mindestAuflage = 0; }, true});
    v.push_back({"stops, loadable order, support 0.8",
                 [](Anfrage& a) {
                     a.regeln.abladestellenBeachten = true, a.regeln.ladbareReihenfolge = true;
                     a.regeln.mindestAuflage = 0.8;
                     for (std::size_t i = 0; i < a.typen.size(); ++i)
                         a.typen[i].abladestelle = static_cast<std::int64_t>(i % 3) + 1;
                 },
                 true});
    v.push_back({"door limits, loadable order", [](Anfrage& a) {
                     a.regeln.ladbareReihenfolge = true;
                     for (auto& f : a.fahrzeuge)
                         f.tuerBreite = f.breite * 4 / 5, f.tuerHoehe = f.hoehe * 5 / 6;
                 }});
    v.push_back({"side access, loadable order", [](Anfrage& a) {
                     a.regeln.ladbareReihenfolge = true;
                     for (auto& f : a.fahrzeuge)
                         f.zugang = Zugang::seite;
                 }});
    v.push_back({"both accesses, stops", [](Anfrage& a) {
                     a.regeln.ladbareReihenfolge = true, a.regeln.abladestellenBeachten = true;
                     for (std::size_t i = 0; i < a.typen.size(); ++i)
                         a.typen[i].abladestelle = static_cast<std::int64_t>(i % 2) + 1;
                     for (auto& f : a.fahrzeuge)
                         f.zugang = Zugang::beide, f.tuerBreite = f.breite * 3 / 4;
                 }});
    v.push_back({"obstacles, floor-only and maximum loads, loadable order",
                 [](Anfrage& a) {
                     a.regeln.ladbareReihenfolge = true;
                     for (auto& f : a.fahrzeuge) {
                         const std::int64_t x = f.laenge / 2, d = f.breite / 7;
                         f.hindernisse.push_back({x, 0, 0, f.laenge / 8, d, f.hoehe / 7});
                         f.hindernisse.push_back({x, f.breite - d, 0, f.laenge / 8, d, f.hoehe / 7});
                         f.hindernisse.push_back({f.laenge / 5, f.breite / 3, f.hoehe * 2 / 3, f.laenge / 9,
                                                  f.breite / 3, f.hoehe / 3});
                     }
                     for (std::size_t i = 0; i < a.typen.size(); ++i) {
                         if (i % 5 == 1)
                             a.typen[i].nurBoden = true;
                         if (i % 4 == 2)
                             a.typen[i].maxAuflast = 20.0 * static_cast<double>(i % 3);
                         if (i % 7 == 3)
                             a.typen[i].stapelbar = false;
                     }
                 },
                 true});
    v.push_back({"allowance 10, support 1.0",
                 [](Anfrage& a) { a.regeln.zugabe = 10, a.regeln.mindestAuflage = 1.0; }});
    return v;
}

// ---- writing plans ----

std::string text(double w) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.17g", w);
    return puffer;
}

void schreibe(const Ergebnis& e) {
    for (const Ladung& l : e.ladungen) {
        std::printf("L %lld %lld %zu\n", static_cast<long long>(l.fahrzeug),
                    static_cast<long long>(l.setzregel.value_or(-1)), l.platzierungen.size());
        for (const Platzierung& p : l.platzierungen)
            std::printf("P %lld %lld %lld %lld %lld %lld %lld %lld\n", static_cast<long long>(p.stueck.typ),
                        static_cast<long long>(p.stueck.nr), static_cast<long long>(p.quader.x),
                        static_cast<long long>(p.quader.y), static_cast<long long>(p.quader.z),
                        static_cast<long long>(p.quader.dx), static_cast<long long>(p.quader.dy),
                        static_cast<long long>(p.quader.dz));
    }
    for (const NichtLadbar& n : e.nichtLadbar)
        std::printf("U %lld %lld %d\n", static_cast<long long>(n.stueck.typ),
                    static_cast<long long>(n.stueck.nr), static_cast<int>(n.grund));
    if (e.paletten)
        for (const GepacktePalette& p : *e.paletten) {
            std::printf("Pal %zu\n", p.platzierungen.size());
            for (const Platzierung& q : p.platzierungen)
                std::printf("  %lld %lld %lld %lld %lld %lld %lld %lld\n",
                            static_cast<long long>(q.stueck.typ), static_cast<long long>(q.stueck.nr),
                            static_cast<long long>(q.quader.x), static_cast<long long>(q.quader.y),
                            static_cast<long long>(q.quader.z), static_cast<long long>(q.quader.dx),
                            static_cast<long long>(q.quader.dy), static_cast<long long>(q.quader.dz));
        }
}

// One load space filled with the pieces in order: everything it holds.
void schreibeLaderaum(const Laderaum& r) {
    std::printf("boxes %zu, obstacles %lld, weight %s, under %lld\n", r.boxen().size(),
                static_cast<long long>(r.anzahlHindernisse()), text(r.gewicht()).c_str(),
                static_cast<long long>(r.unterstellt()));
    for (std::size_t i = 0; i < r.boxen().size(); ++i) {
        const Quader& q = r.boxen()[i];
        std::printf("B %lld %lld %lld %lld %lld %lld %lld %s:", static_cast<long long>(q.x),
                    static_cast<long long>(q.y), static_cast<long long>(q.z), static_cast<long long>(q.dx),
                    static_cast<long long>(q.dy), static_cast<long long>(q.dz),
                    static_cast<long long>(r.stueck()[i].nr), text(r.getragen()[i]).c_str());
        for (const auto& [j, s] : r.stuetzen(i))
            std::printf(" %lld/%s", static_cast<long long>(j), text(s).c_str());
        std::printf("\n");
    }
    std::vector<Kandidatenpunkt> p = r.punkte();
    std::sort(p.begin(), p.end(), [](const Kandidatenpunkt& a, const Kandidatenpunkt& b) {
        return std::tie(a.z, a.x, a.y) < std::tie(b.z, b.x, b.y);
    });
    std::printf("points %zu:", p.size());
    for (const Kandidatenpunkt& k : p)
        std::printf(" %lld,%lld,%lld", static_cast<long long>(k.x), static_cast<long long>(k.y),
                    static_cast<long long>(k.z));
    std::printf("\n");
}

struct Optionen {
    std::filesystem::path daten =
        std::getenv("TOVARO_BENCHDATEN") ? std::getenv("TOVARO_BENCHDATEN") : "../shared/bench-data";
    std::string nur;
    bool gross = true;
    std::int64_t zuege = 30;
};

int faelle = 0;

void kopf(const std::string& anfrage, const std::string& variante, const std::string& was) {
    std::printf("== %s | %s | %s\n", anfrage.c_str(), variante.c_str(), was.c_str());
    ++faelle;
}

void plane(const Anfrage& a, const std::string& variante, const Optionen& o) {
    const std::vector<Stueck> stuecke =
        standardReihenfolge(alleStuecke(a.typen), a.typen, a.regeln.abladestellenBeachten);
    std::vector<std::int64_t> folge;
    for (std::size_t i = 0; i < a.fahrzeuge.size(); ++i)
        folge.push_back(static_cast<std::int64_t>(i));
    const std::int64_t maxFahrzeuge = 200;
    // Chosen orientations: a fixed draw per piece.
    SplitMix64 g{99};
    std::vector<std::optional<std::int64_t>> ausrichtung;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        ausrichtung.push_back(g.ganz(3) == 0 ? std::nullopt : std::optional<std::int64_t>(g.ganz(6)));
    for (std::int64_t regel = 0; regel < 3; ++regel) {
        kopf(a.name, variante, "filling, rule " + std::to_string(regel));
        schreibe(Aufbau::planeFuhrpark(a.typen, a.fahrzeuge, folge, a.regeln, stuecke, std::nullopt, regel,
                                       maxFahrzeuge, {}, std::nullopt));
        if (a.gross && regel != 0)
            continue;
        kopf(a.name, variante, "filling, chosen orientations, rule " + std::to_string(regel));
        schreibe(Aufbau::planeFuhrpark(a.typen, a.fahrzeuge, folge, a.regeln, stuecke, ausrichtung, regel,
                                       maxFahrzeuge, {}, std::nullopt));
        kopf(a.name, variante, "filling, shuffled points, rule " + std::to_string(regel));
        schreibe(Aufbau::planeFuhrpark(a.typen, a.fahrzeuge, folge, a.regeln, stuecke, std::nullopt, regel,
                                       maxFahrzeuge, {}, SplitMix64{static_cast<std::uint64_t>(5 + regel)}));
    }
    const std::vector<TypDaten> daten = typDaten(a.typen, a.regeln);
    for (std::int64_t regel = 0; regel < 4; ++regel) {
        if (a.gross && regel != 1)
            continue;
        kopf(a.name, variante, "load space, rule " + std::to_string(regel));
        Laderaum r(a.fahrzeuge[0], a.regeln, regel, daten);
        for (const Stueck& s : stuecke)
            r.setze(s, std::nullopt);
        schreibeLaderaum(r);
    }
    if (a.gross)
        return;
    kopf(a.name, variante, "planning call");
    Planungsauftrag auftrag =
        Auftragsbau(a.typen, a.fahrzeuge, a.regeln).iterationen(o.zuege).laeufe(2).seed(11).auftrag();
    auftrag.palette = a.palette;
    const Planungsbericht b = Planer::plane(auftrag, nullptr, {}, {}, 1);
    schreibe(b.ergebnis);
    std::printf("R bound %lld, optimal %d, iterations %lld, costs %s, cancelled %d\n",
                static_cast<long long>(b.schranke.wert()), b.bewiesenOptimal ? 1 : 0,
                static_cast<long long>(b.iterationen), text(b.fahrzeugkosten).c_str(), b.abgebrochen ? 1 : 0);
}

} // namespace

int main(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], w = argv[i + 1];
        if (a == "--daten")
            o.daten = w;
        else if (a == "--nur")
            o.nur = w;
        else if (a == "--gross")
            o.gross = w != "0";
        else if (a == "--zuege")
            o.zuege = std::atoll(w.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    try {
        for (const Anfrage& basis : anfragen(o.daten, o.gross)) {
            if (basis.name.find(o.nur) == std::string::npos)
                continue;
            for (const Variante& v : varianten()) {
                if (basis.gross && !v.auchGross)
                    continue;
                Anfrage a = basis;
                v.aendere(a);
                plane(a, v.name, o);
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%d plans\n", faelle);
    return 0;
}
