#include "TovaroKern/Suche/Annealing.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TovaroKern::Annealing {

namespace {

// Uphill moves that rise by this much or more are neither counted nor used to regulate the temperature: they
// are the jumps between numbers of trips or unplaced pieces, not the fine structure the temperature is for.
constexpr double grosserAnstieg = 100'000;
constexpr int kalibrierVersuche = 30;
constexpr int mindestVersuche = 5;           // time mode: trials that always run, whatever the clock says
constexpr std::int64_t mindestZaehlung = 20; // fewer counted proposals give no ratio
constexpr double zielAnfang = 0.4;           // acceptance share of uphill moves at the start
constexpr double zielEnde = 0.005;           // and at the end of a run
// zielEnde / zielAnfang as the rule writes it. The quotient formed in floating point lies one step below
// 0.0125 and would move the target, and so the temperature, in the last bit.
constexpr double zielVerhaeltnis = 0.0125;

double quote(std::int64_t angenommen, std::int64_t vorschlaege) {
    return vorschlaege < mindestZaehlung ? std::nan("")
                                         : static_cast<double>(angenommen) / static_cast<double>(vorschlaege);
}

// What one run works in from move to move, so that a move allocates nothing once it has grown: the candidate
// under test, its plan and the fleet filling's lists.
struct Arbeitsplatz {
    Loesung kandidat;
    Ergebnis ergebnis;
    Aufbau::Werkbank werkbank;
};

// The start temperature: the one (within 1e-6 … 1e6) at which the mean Metropolis acceptance of the rises
// seen around the start candidate is 0.4; 10 when no rise below the large-jump threshold was seen. The trials
// are not chained: each is a neighbour of the start itself. `bisZeit`, in time mode, ends the trials from the
// sixth on once the clock reaches it. A stop (the token, or in time mode the slot's end) ends them at once,
// within a trial too: a stopped run makes no move, so its temperature is never used, and on a large request
// even five trials would take seconds.
double kalibriere(const Loesung& start, double c0, const Bewerter& b, SplitMix64& zufall,
                  std::optional<std::uint64_t> bisZeit, Halt* halt, Arbeitsplatz& platz) {
    std::vector<double> anstiege;
    for (int versuch = 0; versuch < kalibrierVersuche; ++versuch) {
        if (halt && halt->erreicht())
            break;
        if (bisZeit && versuch >= mindestVersuche && Halt::uhr() >= *bisZeit)
            break;
        platz.kandidat = start;
        ziehe(platz.kandidat, zufall);
        if (!b.dekodiere(platz.kandidat, platz.werkbank, platz.ergebnis, halt))
            break;
        const double c = b.kosten(platz.ergebnis);
        const double anstieg = c - c0;
        if (anstieg > 0 && anstieg < grosserAnstieg)
            anstiege.push_back(anstieg);
    }
    if (anstiege.empty())
        return 10;
    double lo = 1e-6, hi = 1e6;
    for (int i = 0; i < 60; ++i) {
        const double t = std::sqrt(lo * hi);
        double summe = 0;
        for (const double a : anstiege)
            summe += std::exp(-a / t);
        if (summe / static_cast<double>(anstiege.size()) < zielAnfang)
            lo = t;
        else
            hi = t;
    }
    return std::sqrt(lo * hi);
}

// How one run is steered; the two forms of `lauf` differ only here.
struct Steuerung {
    std::optional<std::int64_t> iterationen; // none: time mode against the slot
    std::uint64_t slotAnfang = 0, slotEnde = 0;
    Kuehlung kuehlung = Kuehlung::geregelt;
    Halt* halt = nullptr; // asked before every move and every placement
    std::optional<std::int64_t> fruehStopp;
    std::function<void(const Ergebnis&, double)> neuesBestes; // empty: no report
};

// Whether a plan reaches the early-stop bound: nothing unplaced, at most `grenze` loads and axle loads in
// order (the extra terms' axle part exactly 0, when the cost function has extra terms).
bool erreicht(const Ergebnis& e, std::int64_t grenze, const Bewerter& b) {
    if (!e.nichtLadbar.empty() || static_cast<std::int64_t>(e.ladungen.size()) > grenze)
        return false;
    return !b.zusatz || b.zusatz(e).a == 0;
}

// From a start candidate whose plan and cost are known.
Laufergebnis anneale(const Loesung& start, Ergebnis startErgebnis, double startKosten, const Bewerter& b,
                     SplitMix64 zufall, const Steuerung& s) {
    Laufergebnis best;
    best.loesung = start;
    best.ergebnis = std::move(startErgebnis);
    best.kosten = startKosten;
    Loesung aktuell = start;
    double kAktuell = best.kosten;

    const std::uint64_t slot = s.slotEnde > s.slotAnfang ? s.slotEnde - s.slotAnfang : 0;
    std::optional<std::uint64_t> kalibrierEnde;
    if (!s.iterationen)
        kalibrierEnde = s.slotAnfang + slot / 10;
    Arbeitsplatz platz;
    const double t0 = kalibriere(start, best.kosten, b, zufall, kalibrierEnde, s.halt, platz);
    double t = t0;
    // Under fixed cooling T falls geometrically to the temperature at which the same rises would be accepted
    // with probability 0.005 instead of 0.4.
    const double festBasis = std::log(zielAnfang) / std::log(zielEnde);
    bool amZiel = s.fruehStopp && erreicht(best.ergebnis, *s.fruehStopp, b);

    std::int64_t j = 0;
    std::int64_t frueh = 0, fruehAn = 0, spaet = 0, spaetAn = 0;
    for (;;) {
        double p;
        if (s.iterationen) {
            const std::int64_t n = *s.iterationen;
            if (j >= n)
                break;
            p = n <= 1 ? 1.0 : static_cast<double>(j) / static_cast<double>(n - 1);
        } else {
            const std::uint64_t jetztNs = Halt::uhr();
            if (jetztNs >= s.slotEnde)
                break;
            const std::uint64_t seit = jetztNs > s.slotAnfang ? jetztNs - s.slotAnfang : 0;
            p = static_cast<double>(seit) / static_cast<double>(std::max<std::uint64_t>(slot, 1));
        }
        // The token is read before every move and every placement, not every 8th move: one move of a large
        // request takes seconds, and reading its atomic flag costs nothing beside a placement. A decoding cut
        // short is no plan and ends the run.
        if (s.halt && s.halt->erreicht())
            break;
        if (s.kuehlung == Kuehlung::fest)
            t = t0 * std::pow(festBasis, p);

        platz.kandidat = aktuell;
        ziehe(platz.kandidat, zufall);
        if (!b.dekodiere(platz.kandidat, platz.werkbank, platz.ergebnis, s.halt))
            break;
        const double c = b.kosten(platz.ergebnis);

        bool angenommen = true;
        if (!(c <= kAktuell)) {
            const double u = zufall.kommazahl();
            angenommen = std::exp((kAktuell - c) / t) > u;
            if (c - kAktuell < grosserAnstieg) {
                if (p < 0.1) {
                    ++frueh;
                    if (angenommen)
                        ++fruehAn;
                } else if (p > 0.9) {
                    ++spaet;
                    if (angenommen)
                        ++spaetAn;
                }
                if (s.kuehlung == Kuehlung::geregelt) {
                    const double ziel = zielanteil(p);
                    t *= angenommen ? std::exp(-0.1 * (1 - ziel)) : std::exp(0.1 * ziel);
                }
            }
        }
        if (angenommen) {
            std::swap(aktuell, platz.kandidat); // the old candidate's storage serves the next move
            kAktuell = c;
            ++best.angenommen;
            if (c < best.kosten) {
                best.loesung = aktuell;
                std::swap(best.ergebnis, platz.ergebnis);
                best.kosten = c;
                if (s.neuesBestes)
                    s.neuesBestes(best.ergebnis, c);
                if (s.fruehStopp)
                    amZiel = erreicht(best.ergebnis, *s.fruehStopp, b);
            }
        }
        ++j;
        if (amZiel && p >= 0.1)
            break;
    }

    best.iterationen = j;
    best.verschlechterungen = frueh + spaet;
    best.angenommeneVerschlechterungen = {quote(fruehAn, frueh), quote(spaetAn, spaet)};
    best.t0 = t0;
    best.t1 = t;
    return best;
}

} // namespace

double zielanteil(double fortschritt) {
    return zielAnfang * std::pow(zielVerhaeltnis, fortschritt);
}

void lauf(const Laufrahmen& rahmen, std::int64_t r) {
    const Planungsauftrag& auftrag = rahmen.auftrag;
    // r + 1000 × k is never negative; the seed addition wraps.
    SplitMix64 zufall{static_cast<std::uint64_t>(r + 1000 * rahmen.sequenz) + auftrag.seed};

    Steuerung s;
    s.iterationen = auftrag.iterationen;
    s.slotAnfang = rahmen.slotAnfang;
    s.slotEnde = rahmen.slotEnde;
    s.kuehlung = auftrag.kuehlung;
    // The token, and in time mode the slot's end: a decoding still going then is cut, not waited for.
    Halt halt(rahmen.abbruch,
              auftrag.iterationen ? rahmen.zaehlFrist : std::optional<std::uint64_t>(rahmen.slotEnde));
    s.halt = &halt;
    s.fruehStopp = rahmen.fruehStopp;
    if (rahmen.fortschritt && *rahmen.fortschritt) {
        s.neuesBestes = [&rahmen, zeitmodus = !auftrag.iterationen](const Ergebnis& ergebnis, double kosten) {
            constexpr std::uint64_t pause = 200'000'000; // ns between two reports of the whole search
            const std::uint64_t t = Halt::uhr();
            bool melden = false;
            {
                const std::lock_guard<std::mutex> lock(rahmen.bericht.sperre);
                if (rahmen.bericht.kosten > kosten && t - std::min(t, rahmen.bericht.zeit) > pause) {
                    rahmen.bericht.kosten = kosten;
                    rahmen.bericht.zeit = t;
                    melden = true;
                }
            }
            if (!melden)
                return;
            double anteil = 0;
            if (zeitmodus) {
                const std::uint64_t seit = t > rahmen.suchStart ? t - rahmen.suchStart : 0;
                const std::uint64_t gesamt =
                    rahmen.frist > rahmen.suchStart ? rahmen.frist - rahmen.suchStart : 0;
                anteil = std::min(
                    static_cast<double>(seit) / static_cast<double>(std::max<std::uint64_t>(gesamt, 1)), 1.0);
            }
            // Outside every lock: the callback may take its time or hop threads.
            (*rahmen.fortschritt)(Zwischenstand{ergebnis, kosten, anteil, rahmen.schranke});
        };
    }

    const Planer::Startplan& start = rahmen.start;
    Laufergebnis ergebnis = anneale(start.loesung, start.ergebnis, start.kosten, rahmen.bewerter, zufall, s);
    const std::lock_guard<std::mutex> lock(rahmen.faecher.sperre);
    rahmen.faecher.faecher[static_cast<std::size_t>(r)] = std::move(ergebnis);
}

Laufergebnis lauf(const Loesung& start, const Bewerter& b, std::uint64_t seed, std::int64_t iterations,
                  Halt* halt) {
    Steuerung s;
    s.iterationen = iterations;
    s.halt = halt;
    Aufbau::Werkbank werkbank;
    Ergebnis plan;
    if (!b.dekodiere(start, werkbank, plan, halt)) {
        Laufergebnis abgebrochen;
        abgebrochen.loesung = start;
        return abgebrochen;
    }
    const double kosten = b.kosten(plan);
    return anneale(start, std::move(plan), kosten, b, SplitMix64{seed}, s);
}

} // namespace TovaroKern::Annealing
