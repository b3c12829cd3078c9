#pragma once

// The CSV split in its plain, slow form, one character at a time and every cell a string of its own: the fast
// split, which copies the runs between separators, quotes and line ends whole into its compact rows, must
// give the very same table. For text that is valid UTF-8 without a byte-order mark (the fast split reads
// other bytes as ISO Latin-1 first). Written out on its own, sharing no code with the fast form, so that a
// fault in either shows as a difference.

#include "TovaroKern/Daten/CSVImport.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CSVOrakel {

inline std::string_view getrimmt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF), the
// texts this form is meant for.
inline bool wohlgeformt(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
        if (n == 0 || text.size() - i < n)
            return false;
        std::uint32_t wert = n == 1 ? b : b & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (f & 0x3F);
        }
        const std::uint32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
        if (wert < kleinster[n] || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// The separator from the header line, the first non-empty one split at any line end; ";" loses every tie,
// "," wins a tie with the tab.
inline char trenner(std::string_view text) {
    const std::string_view enden[] = {"\n", "\v", "\f", "\r", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    std::string_view kopfzeile;
    while (!text.empty() && kopfzeile.empty()) {
        std::size_t ende = text.size(), laenge = 0;
        for (const auto e : enden)
            if (const auto p = text.find(e); p < ende)
                ende = p, laenge = e.size();
        kopfzeile = text.substr(0, ende);
        text.remove_prefix(std::min(text.size(), ende + laenge));
    }
    std::int64_t semikolon = 0, komma = 0, tab = 0;
    bool inAnfuehrung = false;
    for (const char c : kopfzeile) {
        if (c == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung)
            semikolon += c == ';', komma += c == ',', tab += c == '\t';
    }
    return (semikolon > komma && semikolon > tab) ? ';' : (tab > komma ? '\t' : ',');
}

// A split file in its plain form: every cell a string of its own.
struct Tabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
    char trenner = ',';
    bool operator==(const Tabelle&) const = default;
};

// The split's table in the plain form, each row read through its views both ways: cell by cell in a walk,
// and by index the first cells, the last and those at powers of two (an index walks the cells before it).
// Where the two disagree, or a row's count disagrees with its cells, the row reads as the cell "?" followed
// by that count, which no plain split of that row gives.
inline Tabelle schlicht(const TovaroKern::CSVImport::Tabelle& t) {
    Tabelle s{t.kopf, {}, t.trenner};
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const auto zeile = t.zeilen[i];
        std::vector<std::string> zellen(zeile.begin(), zeile.end());
        bool gleich = zellen.size() == zeile.size();
        for (std::size_t j = 0; gleich && j < zellen.size(); ++j)
            if (j < 8 || j + 1 == zellen.size() || (j & (j - 1)) == 0)
                gleich = zeile[j] == zellen[j];
        if (!gleich)
            zellen = {"?", std::to_string(zeile.size())};
        s.zeilen.push_back(std::move(zellen));
    }
    return s;
}

// The walk over the text with a line feed appended when it does not end with one: a row ends at a line end
// outside quotes and is kept unless it is one blank field; the first kept row is the header.
inline Tabelle zerlege(std::string_view text) {
    Tabelle tabelle;
    tabelle.trenner = trenner(text);
    std::string eingabe(text);
    if (eingabe.empty() || eingabe.back() != '\n')
        eingabe += '\n';
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> zeile;
    std::string feld;
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const char c = eingabe[i];
        if (inAnfuehrung) {
            if (c != '"')
                feld += c;
            else if (i + 1 < text.size() && eingabe[i + 1] == '"')
                feld += '"', ++i;
            else
                inAnfuehrung = false;
        } else if (c == '"')
            inAnfuehrung = true;
        else if (c == tabelle.trenner)
            zeile.push_back(std::exchange(feld, {}));
        else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && eingabe[i + 1] == '\n')
                ++i;
            zeile.push_back(std::exchange(feld, {}));
            if (!(zeile.size() == 1 && getrimmt(zeile[0]).empty()))
                zeilen.push_back(std::move(zeile));
            zeile.clear();
        } else
            feld += c;
    }
    if (!zeilen.empty()) {
        for (const auto& zelle : zeilen.front())
            tabelle.kopf.emplace_back(getrimmt(zelle));
        tabelle.zeilen.assign(zeilen.begin() + 1, zeilen.end());
    }
    return tabelle;
}

} // namespace CSVOrakel
