// Calls per second of the layer search on a Euro pallet area (1200 × 800), the plain search against the fast
// one. The plain search takes up to half a minute a call for small cartons, so each of its calls is given a
// cap (first argument, seconds, default 3); a call that hits it is reported as such.

#include "LagenOrakel.hpp"

#include "TovaroKern/Paletten/Lagen.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double proSekunde = 0;
    std::optional<TovaroKern::Lage> lage; // none: the cap was hit
};

// Calls `suche` until a second has passed (at least once).
template <class F> Messung miss(F suche) {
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
    } while (sekunden < 1.0);
    m.proSekunde = aufrufe / sekunden;
    return m;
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
}
