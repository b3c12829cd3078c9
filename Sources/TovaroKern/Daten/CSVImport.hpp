#pragma once

// Package types from a spreadsheet exported as CSV: split the text (zerlege), guess the column of each field
// from the header names (zuordnung) and the length unit from the length header (faktor), and turn the rows
// into types with a message for every rejected line (typen). Pure functions: no files, no state.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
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

struct Tabelle;
// Told now and then how far a long split or conversion has come (the share done, 0 … 1), so a caller on
// another thread can show it; answering false stops the work.
using Fortgang = std::function<bool(double anteil)>;
std::optional<Tabelle> zerlege(std::string_view text, const Fortgang& fortgang);

// The data rows of a split file, cells untrimmed, rows of any length. Kept compactly: each cell's text
// follows its length (a byte for a length below 128, one more for each further 7 bits) in one string, and a
// row is where its first cell starts and how many cells it has. A string of its own takes 32 bytes even for
// an empty cell, and a file of separators only holds about as many cells as bytes; here such a cell takes
// one byte, and every table about as much as the text it came from.
class Zeilen {
  public:
    // One row: its cells in order, as views into the table (valid while the table lives unchanged).
    class Zeile {
      public:
        class Iterator {
          public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            using pointer = const std::string_view*;
            using reference = std::string_view;

            Iterator() = default;
            std::string_view operator*() const;
            Iterator& operator++();
            Iterator operator++(int) {
                Iterator vorher = *this;
                ++*this;
                return vorher;
            }
            bool operator==(const Iterator& b) const { return stelle_ == b.stelle_; }

          private:
            friend class Zeile;
            explicit Iterator(const char* stelle) : stelle_(stelle) {}
            const char* stelle_ = nullptr; // the length of the current cell
        };

        std::size_t size() const { return zellen_; }
        bool empty() const { return zellen_ == 0; }
        Iterator begin() const { return Iterator(daten_.data()); }
        Iterator end() const { return Iterator(daten_.data() + daten_.size()); }
        // The cell at `i` (below size()), found by walking the cells before it.
        std::string_view operator[](std::size_t i) const;

      private:
        friend class Zeilen;
        Zeile(std::string_view daten, std::size_t zellen) : daten_(daten), zellen_(zellen) {}
        std::string_view daten_;
        std::size_t zellen_;
    };

    Zeilen() = default;
    // The rows of plain lists of cells.
    explicit Zeilen(const std::vector<std::vector<std::string>>& zeilen);

    std::size_t size() const { return anfaenge_.size(); }
    bool empty() const { return anfaenge_.empty(); }
    Zeile operator[](std::size_t i) const;
    // Bytes the rows take, their index included.
    std::size_t speicher() const;

    bool operator==(const Zeilen&) const = default;

  private:
    // Building, for the split: a row, then each cell's text in pieces. A cell is written straight behind a
    // byte for its length, which a longer cell widens when it ends, so even a cell of megabytes is never
    // copied whole.
    friend std::optional<Tabelle> zerlege(std::string_view text, const Fortgang& fortgang);
    void zeileAnfangen();
    std::size_t zelleAnfangen(); // where the cell starts, for zelleBeenden
    void anhaengen(std::string_view stueck) { daten_ += stueck; }
    void zelleBeenden(std::size_t anfang);
    Zeile letzte() const { return (*this)[size() - 1]; }
    void letzteVerwerfen();

    struct Anfang {
        std::size_t stelle = 0, zellen = 0; // where in `daten_` the row's first cell starts; its cells
        bool operator==(const Anfang&) const = default;
    };
    std::string daten_;
    std::vector<Anfang> anfaenge_;
};

// A split file.
struct Tabelle {
    std::vector<std::string> kopf; // header cells, trimmed of spaces and tabs
    Zeilen zeilen;                 // data rows
    char trenner = ',';            // the separator found in the header line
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
