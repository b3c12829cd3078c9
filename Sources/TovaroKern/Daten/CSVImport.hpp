#pragma once

// Package types from a spreadsheet exported as CSV: split the text (zerlege), guess the column of each field
// from the header names (zuordnung) and the length unit from the length header (faktor), and turn the rows
// into types with a message for every rejected line (typen). Pure functions: no files, no state.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TovaroKern::CSVImport {

// The fields a column can feed; the declaration order is the order in which header names are matched and in
// which the mapping sheet lists them.
enum class Feld { name, laenge, breite, hoehe, gewicht, anzahl, abladestelle, stapelbar, drehung };

// A split file.
struct Tabelle {
    std::vector<std::string> kopf;                // header cells, trimmed of spaces and tabs
    std::vector<std::vector<std::string>> zeilen; // data rows, cells untrimmed, rows of any length
    char trenner = ',';                           // the separator found in the header line
    bool operator==(const Tabelle&) const = default;
};

// The outcome of the conversion.
struct Ergebnis {
    std::vector<Pakettyp> typen;                              // accepted lines, in file order
    std::vector<std::pair<std::int64_t, std::string>> fehler; // line number and message of each rejected line
    bool operator==(const Ergebnis&) const = default;
};

// Column mapping: the 0-based column (into kopf and each row) of each field.
using Zuordnung = std::map<Feld, std::int64_t>;

// Told now and then how far a long split or conversion has come (the share done, 0 … 1), so a caller on
// another thread can show it; answering false stops the work.
using Fortgang = std::function<bool(double anteil)>;

// The header names of a field (lowercase, precomposed), in matching order.
std::span<const std::string_view> namen(Feld feld);

// Splits the file into header and rows. Takes the file's bytes: valid UTF-8 is read as such, anything else as
// ISO Latin-1, so a Latin-1 file is never read as broken UTF-8.
Tabelle zerlege(std::string_view text);
// The same, told of its progress every megabyte or so; none when `fortgang` stopped it.
std::optional<Tabelle> zerlege(std::string_view text, const Fortgang& fortgang);

// The first free field whose name list holds a header cell (lowercased, a bracketed note removed) gets its
// column.
Zuordnung zuordnung(const std::vector<std::string>& kopf);

// Millimetres per unit of the file's lengths, from the length column's header: (mm) 1, (m) 1000, else 10.
double faktor(const std::vector<std::string>& kopf, const Zuordnung& zuordnung);

// The lenient number reading of every numeric cell: thousands marks (' ’ and spaces) dropped, a decimal comma
// read as a point, the rest in the locale-independent C syntax (infinity and not-a-number included).
std::optional<double> zahl(std::string_view text);

// The rows as package types; every rejected line with its number (the header is line 1) and message.
Ergebnis typen(const Tabelle& tabelle, const Zuordnung& zuordnung, double faktor);
// The same, told of its progress every few thousand rows; none when `fortgang` stopped it.
std::optional<Ergebnis> typen(const Tabelle& tabelle, const Zuordnung& zuordnung, double faktor,
                              const Fortgang& fortgang);

} // namespace TovaroKern::CSVImport

namespace TovaroKern {
template <> struct EnumNamen<CSVImport::Feld> {
    static constexpr std::array<std::string_view, 9> namen{
        "name", "laenge", "breite", "hoehe", "gewicht", "anzahl", "abladestelle", "stapelbar", "drehung"};
};
} // namespace TovaroKern
