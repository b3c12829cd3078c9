#pragma once

// What the benches share: clocks, the timings of a repeated step, the numbers of a benchmark file, and short
// ways to a vehicle and a package type.

#include "TovaroKern/TovaroKern.hpp"

#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <algorithm>

namespace Messhilfen {

using Uhr = std::chrono::steady_clock;

inline double sekundenSeit(Uhr::time_point t) {
    return std::chrono::duration<double>(Uhr::now() - t).count();
}

// The wall-clock milliseconds of one piece of work.
inline double millisekunden(const std::function<void()>& arbeit) {
    const auto start = Uhr::now();
    arbeit();
    return std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
}

// The timings of a step done again and again: its median and its longest.
struct Messung {
    std::vector<double> werte;
    void add(double ms) { werte.push_back(ms); }
    double median() const {
        auto w = werte;
        std::sort(w.begin(), w.end());
        return w.empty() ? 0 : w[w.size() / 2];
    }
    double hoechstens() const { return werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end()); }
};

// Processor seconds of the whole process: on a busy machine the steadier figure of work done on one thread.
inline double prozessorSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// All whole numbers of a text file, in order.
inline std::vector<std::int64_t> zahlen(const std::filesystem::path& datei) {
    std::ifstream in(datei);
    if (!in)
        throw std::runtime_error("cannot read " + datei.string());
    std::vector<std::int64_t> z;
    std::int64_t w;
    while (in >> w)
        z.push_back(w);
    return z;
}

inline TovaroKern::Fahrzeug fahrzeug(std::string name, std::int64_t L, std::int64_t B, std::int64_t H,
                                     double nutzlast, std::optional<double> kosten = std::nullopt,
                                     std::optional<std::int64_t> anzahl = std::nullopt) {
    TovaroKern::Fahrzeug f;
    f.name = std::move(name);
    f.laenge = L, f.breite = B, f.hoehe = H;
    f.nutzlast = nutzlast;
    f.kostenJeFahrt = kosten;
    f.anzahlVerfuegbar = anzahl;
    return f;
}

inline TovaroKern::Pakettyp typ(std::int64_t l, std::int64_t b, std::int64_t h, double g, std::int64_t anzahl,
                                TovaroKern::Drehung drehung = TovaroKern::Drehung::hochachse,
                                bool stapelbar = true) {
    TovaroKern::Pakettyp t;
    t.name = "T";
    t.laenge = l, t.breite = b, t.hoehe = h;
    t.gewicht = g;
    t.anzahl = anzahl;
    t.drehung = drehung;
    t.stapelbar = stapelbar;
    return t;
}

} // namespace Messhilfen
