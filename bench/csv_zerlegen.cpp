// The CSV import's split and column guess on three files built in memory, one per run, so that a tool that
// reports a process's peak memory (/usr/bin/time -v) measures what the table takes beside the file:
//   leer    – separators only: 10 lines of 2 million empty cells (20 MB)
//   zeilen  – 300 000 ordinary rows of a package list (about 20 MB)
//   kopf    – a header of one cell of 50 MB, its unit note included, and one data row
// Prints the time of the split and of the guess, and what the table holds.
//
// Usage: bench_csv_zerlegen leer|zeilen|kopf

#include "TovaroKern/TovaroKern.hpp"

#include "Messhilfen.hpp"

#include <cstdio>
#include <cstring>
#include <string>

using namespace TovaroKern;

namespace {

std::string datei(const char* art) {
    std::string text;
    if (std::strcmp(art, "leer") == 0) {
        for (int z = 0; z < 10; ++z)
            text += std::string(2'000'000, ';') + '\n';
    } else if (std::strcmp(art, "zeilen") == 0) {
        text = "Bezeichnung;Länge (cm);Breite (cm);Höhe (cm);Gewicht;Anzahl;Abladestelle;stapelbar;Drehung\n";
        for (int i = 0; i < 300'000; ++i)
            text += "Karton " + std::to_string(i) + ';' + std::to_string(20 + i % 100) + ';' +
                    std::to_string(10 + i % 50) + ';' + std::to_string(5 + i % 40) + ';' +
                    std::to_string(i % 30) + ",5;" + std::to_string(1 + i % 4) + ';' +
                    std::to_string(1 + i % 9) + ";ja;hochachse\n";
    } else {
        text = "\"Länge (" + std::string(50'000'000, 'y') + ")\"\n120\n";
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    const char* art = argc > 1 ? argv[1] : "leer";
    const std::string text = datei(art);
    const auto t0 = Messhilfen::Uhr::now();
    const CSVImport::Tabelle tabelle = CSVImport::zerlege(text);
    const double zerlegen = Messhilfen::sekundenSeit(t0);
    const auto t1 = Messhilfen::Uhr::now();
    const CSVImport::Zuordnung zuordnung = CSVImport::zuordnung(tabelle.kopf);
    const double faktor = CSVImport::faktor(tabelle.kopf, zuordnung);
    const double raten = Messhilfen::sekundenSeit(t1);
    std::printf(
        "%s: %.1f MB, %zu header cells, %zu rows; split %.3f s, guess %.3f s (%zu fields, factor %g)\n", art,
        static_cast<double>(text.size()) / 1e6, tabelle.kopf.size(), tabelle.zeilen.size(), zerlegen, raten,
        zuordnung.size(), faktor);
    return 0;
}
