// Calls per second of the layer search on a Euro pallet area (1200 × 800), the plain search against the fast
// one. The plain search takes up to half a minute a call for small cartons, so each of its calls is given a
// cap (first argument, seconds, default 3); a call that hits it is reported as such.
//
// Then full pallets: for a table of cartons, pallets and rules, the stack palletizing builds (cartons per
// pallet, layers, whether the second layer is turned, a fingerprint of every carton box), the rule checker's
// verdict on it in the pallet seen as a load space, and palletizing calls per second. The table uses only
// operations that older builds have too, so the outputs of two builds can be compared line by line.

#include "LagenOrakel.hpp"

#include "TovaroKern/Paletten/Lagen.hpp"
#include "TovaroKern/Paletten/Palettierung.hpp"
#include "TovaroKern/Regeln/Pruefer.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace TovaroKern;

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double proSekunde = 0;
    std::optional<TovaroKern::Lage> lage; // none: the cap was hit
};

// Calls `suche` until `dauer` seconds have passed (at least once).
template <class F> Messung miss(F suche, double dauer = 1.0) {
    const auto start = Uhr::now();
    Messung m;
    long aufrufe = 0;
    double sekunden = 0;
    do {
        try {
            m.lage = suche();
        } catch (const LagenOrakel::ZeitUm&) {
            return {};
        }
        ++aufrufe;
        sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    } while (sekunden < dauer);
    m.proSekunde = aufrufe / sekunden;
    return m;
}

// FNV-1a over the carton boxes.
std::uint64_t fingerabdruck(const std::vector<Platzierung>& kartons) {
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& k : kartons)
        for (const std::int64_t v :
             {k.quader.x, k.quader.y, k.quader.z, k.quader.dx, k.quader.dy, k.quader.dz}) {
            h ^= static_cast<std::uint64_t>(v);
            h *= 1099511628211ull;
        }
    return h;
}

void vollePaletten() {
    struct Karton {
        std::int64_t l, b, h;
        double kg;
    };
    struct Regelsatz {
        const char* name;
        double auflage;
        std::optional<std::int64_t> traegtKartons; // maximum load on top in cartons' weight
        bool nurBoden;
    };
    const Karton kartons[] = {{400, 300, 200, 10}, {500, 300, 250, 10}, {450, 350, 300, 10},
                              {600, 400, 220, 10}, {310, 270, 180, 10}, {97, 61, 90, 1}};
    const Regelsatz regelsaetze[] = {{"none", 0, {}, false},
                                     {"support 75%", 0.75, {}, false},
                                     {"support 30%, load 7", 0.3, 7, false},
                                     {"floor only", 0, {}, true}};
    std::printf("\nFull pallets (bonded pallets; cartons of 10 kg, the smallest of 1 kg)\n");
    std::printf("%-12s %-4s %-26s %-20s %5s %6s %6s %-16s %10s %10s\n", "carton", "turn", "pallet", "rules",
                "per", "layers", "turned", "fingerprint", "violations", "calls/s");
    for (const Palette& palette : {Palettenvorlagen::alle()[0], Palettenvorlagen::alle()[1]})
        for (const Karton& k : kartons)
            for (const Drehung drehung : {Drehung::keine, Drehung::hochachse})
                for (const Regelsatz& r : regelsaetze) {
                    Pakettyp t;
                    t.name = "Karton";
                    t.laenge = k.l, t.breite = k.b, t.hoehe = k.h;
                    t.gewicht = k.kg;
                    t.drehung = drehung;
                    t.stapelbar = true;
                    t.nurBoden = r.nurBoden;
                    t.palettieren = true;
                    if (r.traegtKartons)
                        t.maxAuflast = k.kg * static_cast<double>(*r.traegtKartons);
                    // Stops and a loadable order concern whole pallets, so none is asked for.
                    const Regeln regeln{r.auflage, false, false, 0, Verteilung::ersteVoll};
                    const auto m = Palettierung::muster(t, palette, 0);
                    if (!m)
                        continue;
                    // Exactly two full pallets: nothing for the rest plan.
                    t.anzahl = 2 * m->jePalette();
                    Palettenergebnis e;
                    const Messung zeit = miss(
                        [&] {
                            e = Palettierung::palettiere({t}, palette, regeln, false, 10, 1, 1);
                            return Lage{};
                        },
                        0.1);
                    const GepacktePalette& g = e.paletten.front();
                    const auto je = static_cast<std::size_t>(*g.lageAnzahl);
                    const Quader& unten = g.platzierungen[0].quader;
                    const bool gedreht =
                        g.platzierungen.size() > je &&
                        (g.platzierungen[je].quader.x != unten.x || g.platzierungen[je].quader.y != unten.y);
                    const auto verstoesse =
                        Pruefer::pruefe(g.platzierungen, {t}, palette.alsLaderaum(), regeln);
                    char karton[32];
                    std::snprintf(karton, sizeof karton, "%lldx%lldx%lld", static_cast<long long>(k.l),
                                  static_cast<long long>(k.b), static_cast<long long>(k.h));
                    std::printf("%-12s %-4s %-26s %-20s %5zu %6lld %6s %016llx %10zu %10.0f\n", karton,
                                drehung == Drehung::keine ? "no" : "yes", palette.name.c_str(), r.name,
                                g.platzierungen.size(),
                                static_cast<long long>((g.hoehe - palette.eigenhoehe) / k.h),
                                gedreht ? "yes" : "no",
                                static_cast<unsigned long long>(fingerabdruck(g.platzierungen)),
                                verstoesse.size(), zeit.proSekunde);
                }
}

} // namespace

int main(int argc, char** argv) {
    const double kappe = argc > 1 ? std::atof(argv[1]) : 3.0;
    constexpr std::int64_t L = 1200, B = 800;
    std::printf("Layer search on %lld x %lld, calls per second (plain search capped at %.1f s a call)\n",
                static_cast<long long>(L), static_cast<long long>(B), kappe);
    std::printf("%-8s %7s %7s %14s %14s %9s %s\n", "carton", "count", "bound", "plain/s", "fast/s",
                "speed-up", "same layer");
    const std::pair<std::int64_t, std::int64_t> kartons[] = {{97, 61}, {61, 43}, {29, 19}, {23, 17}};
    for (const auto& [l, b] : kartons) {
        const Messung schnell = miss([&] { return TovaroKern::Palettierung::besteLage(L, B, l, b, true); });
        const Messung schlicht = miss([&] {
            const auto frist =
                Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(kappe));
            return LagenOrakel::besteLage(L, B, l, b, true, frist);
        });
        char karton[48], schlichtText[48], faktor[48];
        std::snprintf(karton, sizeof karton, "%lldx%lld", static_cast<long long>(l),
                      static_cast<long long>(b));
        if (schlicht.lage) {
            std::snprintf(schlichtText, sizeof schlichtText, "%.2f", schlicht.proSekunde);
            std::snprintf(faktor, sizeof faktor, "%.0fx", schnell.proSekunde / schlicht.proSekunde);
        } else {
            std::snprintf(schlichtText, sizeof schlichtText, "< %.2f (cap)", 1.0 / kappe);
            std::snprintf(faktor, sizeof faktor, "> %.0fx", schnell.proSekunde * kappe);
        }
        std::printf("%-8s %7lld %7lld %14s %14.2f %9s %s\n", karton,
                    static_cast<long long>(schnell.lage->anzahl()),
                    static_cast<long long>(schnell.lage->schranke), schlichtText, schnell.proSekunde, faktor,
                    schlicht.lage ? (*schlicht.lage == *schnell.lage ? "yes" : "NO") : "(not finished)");
    }
    vollePaletten();
}
