#include "TovaroKern/Daten/CSVImport.hpp"

#include "TovaroKern/Modell/Grenzen.hpp"
#include "TovaroKern/Modell/UUID.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace TovaroKern::CSVImport {

namespace {

// ---- Text: UTF-8 with a Latin-1 fallback, lowercasing and canonical composition for the name comparisons
// ----

// One well-formed UTF-8 sequence at i (no overlong forms, surrogates or values beyond U+10FFFF); i moves past
// it. A malformed sequence gives nothing and leaves i.
std::optional<char32_t> utf8Zeichen(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return ++i, char32_t{b0};
    std::size_t folge;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the first continuation byte
    if (b0 >= 0xC2 && b0 <= 0xDF)
        folge = 1, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        folge = 2, cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0; // overlong
        if (b0 == 0xED)
            hi = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        folge = 3, cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90; // overlong
        if (b0 == 0xF4)
            hi = 0x8F; // beyond U+10FFFF
    } else
        return std::nullopt;
    if (s.size() - i <= folge)
        return std::nullopt;
    for (std::size_t k = 1; k <= folge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < lo || b > hi)
            return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
        lo = 0x80, hi = 0xBF;
    }
    i += folge + 1;
    return cp;
}

// One character of a cell: a malformed byte stands for its Latin-1 character, so no input is ever lost or
// misread.
char32_t zeichen(std::string_view s, std::size_t& i) {
    if (const auto b = static_cast<unsigned char>(s[i]); b < 0x80)
        return ++i, char32_t{b}; // most text: at once
    if (auto cp = utf8Zeichen(s, i))
        return *cp;
    return static_cast<unsigned char>(s[i++]);
}

void anhaengen(std::string& aus, char32_t cp) {
    if (cp < 0x80)
        aus += static_cast<char>(cp);
    else if (cp < 0x800) {
        aus += static_cast<char>(0xC0 | (cp >> 6));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        aus += static_cast<char>(0xE0 | (cp >> 12));
        aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (cp >> 18));
        aus += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The file's bytes as UTF-8 text: none when they are valid UTF-8 throughout and can be read as they are,
// else read as ISO Latin-1 (every byte one character). Checking first means a Latin-1 "Länge" never turns
// into a broken UTF-8 sequence.
std::optional<std::string> alsLatin1(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;
        else if (!utf8Zeichen(bytes, i))
            break;
    }
    if (i == bytes.size())
        return std::nullopt;
    std::string aus;
    aus.reserve(bytes.size() * 2);
    for (const char c : bytes)
        anhaengen(aus, static_cast<unsigned char>(c));
    return aus;
}

// Lowercase as far as it matters for the comparisons: every name and word is made of ASCII and Latin-1
// letters, so only characters whose lowercase lies there need mapping (the Kelvin and Ångström signs stand
// for K and Å).
char32_t klein(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c == 0x212A)
        return U'k';
    if (c == 0x212B)
        return 0xE5;
    return c;
}

// A lowercase letter with a combining mark and its precomposed form: "la\u0308nge" and "länge" are the same
// text.
struct Komposition {
    char32_t basis, zeichen, ergebnis;
};
constexpr Komposition kompositionen[] = {
    {U'a', 0x300, 0xE0}, {U'e', 0x300, 0xE8}, {U'i', 0x300, 0xEC}, {U'o', 0x300, 0xF2}, {U'u', 0x300, 0xF9},
    {U'a', 0x301, 0xE1}, {U'e', 0x301, 0xE9}, {U'i', 0x301, 0xED}, {U'o', 0x301, 0xF3}, {U'u', 0x301, 0xFA},
    {U'y', 0x301, 0xFD}, {U'a', 0x302, 0xE2}, {U'e', 0x302, 0xEA}, {U'i', 0x302, 0xEE}, {U'o', 0x302, 0xF4},
    {U'u', 0x302, 0xFB}, {U'a', 0x303, 0xE3}, {U'n', 0x303, 0xF1}, {U'o', 0x303, 0xF5}, {U'a', 0x308, 0xE4},
    {U'e', 0x308, 0xEB}, {U'i', 0x308, 0xEF}, {U'o', 0x308, 0xF6}, {U'u', 0x308, 0xFC}, {U'y', 0x308, 0xFF},
    {U'a', 0x30A, 0xE5}, {U'c', 0x327, 0xE7},
};

// Whether `c` may compose onto the letter before it (the combining marks of the table).
bool zusammensetzbar(char32_t c) {
    return c >= 0x300 && c <= 0x327;
}

// The comparison form of a text, in UTF-8: lowercased, combining marks composed onto their letter. Every
// base letter of the table is ASCII, so the letter a mark composes onto is the last byte written.
std::string vergleichsform(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = klein(zeichen(text, i));
        if (c == 0x340)
            c = 0x300; // the tone marks are canonically the grave and acute accents
        if (c == 0x341)
            c = 0x301;
        if (zusammensetzbar(c) && !aus.empty()) {
            const char32_t vorher = static_cast<unsigned char>(aus.back());
            const auto k =
                std::find_if(std::begin(kompositionen), std::end(kompositionen),
                             [&](const Komposition& k) { return k.basis == vorher && k.zeichen == c; });
            if (k != std::end(kompositionen)) {
                aus.pop_back();
                anhaengen(aus, k->ergebnis);
                continue;
            }
        }
        anhaengen(aus, c);
    }
    return aus;
}

template <class S> S getrimmt(S s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A cell lowercased, composed and trimmed of spaces and tabs, as the word lists are written.
std::string wort(std::string_view zelle) {
    const std::string f = vergleichsform(zelle);
    return std::string(getrimmt(std::string_view(f)));
}

// ---- The bracketed note of a header cell: \s*[\(\[].*[\)\]]\s* ----

// White space as the note's pattern counts it (the Unicode White_Space characters).
bool leerraum(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The note's ".*" stops at line ends.
bool zeilenende(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Removes every note: from an opening parenthesis or square bracket to the last closing one on the same line,
// with the white space around it. Linear, and with no more memory than its result: the last closing bracket
// of a line is looked up once, when the walk first asks on that line.
std::string ohneNotiz(std::string_view s) {
    constexpr std::size_t keine = std::string_view::npos;
    std::size_t zeileBis = 0, letzte = keine; // the line looked at so far ends at zeileBis; its last closing
    const auto letzteSchliessendeNach = [&](std::size_t p) { // the last closing bracket after p on p's line
        if (p >= zeileBis) {
            letzte = keine;
            std::size_t q = p;
            while (q < s.size()) {
                std::size_t weiter = q;
                const char32_t c = zeichen(s, weiter);
                if (zeilenende(c))
                    break;
                if (c == U')' || c == U']')
                    letzte = q;
                q = weiter;
            }
            zeileBis = q;
        }
        return letzte != keine && letzte > p ? letzte : keine;
    };
    std::string aus;
    std::size_t i = 0;    // first byte not yet copied
    std::size_t lauf = 0; // start of the white space run that ends before p
    for (std::size_t p = 0; p < s.size();) {
        std::size_t weiter = p;
        const char32_t c = zeichen(s, weiter);
        if (const std::size_t schluss = c == U'(' || c == U'[' ? letzteSchliessendeNach(p) : keine;
            schluss != keine) {
            std::size_t ende = schluss + 1;
            while (ende < s.size()) {
                std::size_t n = ende;
                if (!leerraum(zeichen(s, n)))
                    break;
                ende = n;
            }
            aus.append(s, i, std::max(lauf, i) - i);
            i = lauf = p = ende;
            continue;
        }
        if (!leerraum(c))
            lauf = weiter;
        p = weiter;
    }
    aus.append(s, std::min(i, s.size()));
    return aus;
}

// ---- Numbers ----

bool hexziffer(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// For a number too large or too small for a double: whether it is too large, from the order of magnitude of
// its first significant digit (digits before the point, or leading zeros after it) plus the exponent.
bool zuGross(std::string_view r, bool hex) {
    const auto ziffer = [&](char c) { return hex ? hexziffer(c) : c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::int64_t ganz = 0, nullen = 0;
    bool signifikant = false;
    for (; i < r.size() && ziffer(r[i]); ++i)
        if (signifikant || r[i] != '0')
            signifikant = true, ++ganz;
    if (i < r.size() && r[i] == '.') {
        for (++i; i < r.size() && ziffer(r[i]); ++i) {
            if (!signifikant && r[i] == '0')
                ++nullen;
            else
                signifikant = true;
        }
    }
    std::int64_t exponent = 0;
    if (i < r.size() && (r[i] == (hex ? 'p' : 'e') || r[i] == (hex ? 'P' : 'E'))) {
        const bool minus = ++i < r.size() && r[i] == '-';
        if (i < r.size() && (r[i] == '-' || r[i] == '+'))
            ++i;
        for (; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (r[i] - '0'), 1'000'000'000'000);
        if (minus)
            exponent = -exponent;
    }
    return (ganz > 0 ? ganz : -nullen) * (hex ? 4 : 1) + exponent > 0;
}

// The whole-number form of a value, when it has one in 64 bits.
std::optional<std::int64_t> ganzzahl(double v) {
    if (!(v > -9.2e18 && v < 9.2e18))
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// ---- Word lists ----

constexpr std::string_view namenName[] = {"name",         "bezeichnung", "artikel",
                                          "beschreibung", "désignation", "designation",
                                          "description",  "descrizione", "nome"};
constexpr std::string_view namenLaenge[] = {"länge", "laenge", "l", "length", "longueur", "lunghezza"};
constexpr std::string_view namenBreite[] = {"breite", "b", "width", "largeur", "larghezza"};
constexpr std::string_view namenHoehe[] = {"höhe", "hoehe", "h", "height", "hauteur", "altezza"};
constexpr std::string_view namenGewicht[] = {"gewicht", "kg", "weight", "poids", "peso"};
constexpr std::string_view namenAnzahl[] = {"anzahl",   "menge", "stück",    "stk",    "qty",
                                            "quantity", "count", "quantité", "nombre", "quantità"};
constexpr std::string_view namenAbladestelle[] = {"abladestelle", "stopp", "stop",
                                                  "halt",         "arrêt", "fermata"};
constexpr std::string_view namenStapelbar[] = {"stapelbar", "stackable", "gerbable", "impilabile"};
constexpr std::string_view namenDrehung[] = {"drehung", "drehen", "rotation", "rotazione"};

constexpr std::string_view nichtStapelbar[] = {"nein", "no", "non", "0", "false", "falsch", "n"};
constexpr std::string_view keineDrehung[] = {"keine", "nein", "no", "none", "aucune", "nessuna"};
constexpr std::string_view alleDrehungen[] = {"alle", "beliebig", "all", "toutes", "tutte", "kippen"};

bool enthaelt(std::span<const std::string_view> liste, std::string_view w) {
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

const std::string meldungMasse = "Länge, Breite oder Höhe fehlt oder ist keine Zahl";
const std::string meldungGewicht = "Gewicht negativ";
const std::string meldungGewichtGross = "Gewicht zu gross";
const std::string meldungAnzahl = "Anzahl ausserhalb 1–10 000";
constexpr std::int64_t maxAnzahlJeZeile = 10'000;

} // namespace

std::span<const std::string_view> namen(Feld feld) {
    switch (feld) {
    case Feld::name:
        return namenName;
    case Feld::laenge:
        return namenLaenge;
    case Feld::breite:
        return namenBreite;
    case Feld::hoehe:
        return namenHoehe;
    case Feld::gewicht:
        return namenGewicht;
    case Feld::anzahl:
        return namenAnzahl;
    case Feld::abladestelle:
        return namenAbladestelle;
    case Feld::stapelbar:
        return namenStapelbar;
    case Feld::drehung:
        return namenDrehung;
    }
    return {};
}

namespace {

// The length of the cell whose length starts at `p`, and where its text starts.
std::pair<std::size_t, const char*> zellenLaenge(const char* p) {
    std::size_t laenge = 0;
    for (unsigned stelle = 0;; stelle += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        laenge |= static_cast<std::size_t>(b & 0x7F) << stelle;
        if (!(b & 0x80))
            return {laenge, p};
    }
}

} // namespace

std::string_view Zeilen::Zeile::Iterator::operator*() const {
    const auto [laenge, text] = zellenLaenge(stelle_);
    return {text, laenge};
}

Zeilen::Zeile::Iterator& Zeilen::Zeile::Iterator::operator++() {
    const auto [laenge, text] = zellenLaenge(stelle_);
    stelle_ = text + laenge;
    return *this;
}

std::string_view Zeilen::Zeile::operator[](std::size_t i) const {
    return *std::next(begin(), static_cast<std::ptrdiff_t>(i));
}

Zeilen::Zeilen(const std::vector<std::vector<std::string>>& zeilen) {
    for (const auto& zeile : zeilen) {
        zeileAnfangen();
        for (const auto& zelle : zeile) {
            const std::size_t anfang = zelleAnfangen();
            anhaengen(zelle);
            zelleBeenden(anfang);
        }
    }
}

Zeilen::Zeile Zeilen::operator[](std::size_t i) const {
    const Anfang& a = anfaenge_[i];
    const std::size_t ende = i + 1 < anfaenge_.size() ? anfaenge_[i + 1].stelle : daten_.size();
    return Zeile(std::string_view(daten_).substr(a.stelle, ende - a.stelle), a.zellen);
}

std::size_t Zeilen::speicher() const {
    return daten_.capacity() + anfaenge_.capacity() * sizeof(Anfang);
}

void Zeilen::zeileAnfangen() {
    anfaenge_.push_back({daten_.size(), 0});
}

std::size_t Zeilen::zelleAnfangen() {
    daten_ += '\0';
    return daten_.size() - 1;
}

void Zeilen::zelleBeenden(std::size_t anfang) {
    // The length in groups of 7 bits, lowest first, each but the last with its high bit set.
    char laenge[10];
    std::size_t n = 0;
    for (std::size_t rest = daten_.size() - anfang - 1;; rest >>= 7) {
        laenge[n++] = static_cast<char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0));
        if (rest < 0x80)
            break;
    }
    daten_.replace(anfang, 1, laenge, n);
    ++anfaenge_.back().zellen;
}

void Zeilen::letzteVerwerfen() {
    daten_.resize(anfaenge_.back().stelle);
    anfaenge_.pop_back();
}

Tabelle zerlege(std::string_view text) {
    return *zerlege(text, {});
}

std::optional<Tabelle> zerlege(std::string_view roh, const Fortgang& fortgang) {
    const std::optional<std::string> latin1 = alsLatin1(roh);
    std::string_view text = latin1 ? std::string_view(*latin1) : roh;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // byte-order mark

    Tabelle tabelle;

    // The separator: the one most frequent outside quotes in the header line (the first non-empty line, split
    // at any line end); ";" loses every tie, "," wins a tie with the tab.
    {
        constexpr std::string_view enden[] = {"\n",       "\v",           "\f",          "\r",
                                              "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
        std::string_view rest = text, kopfzeile;
        while (!rest.empty() && kopfzeile.empty()) {
            std::size_t ende = rest.size(), laenge = 0;
            for (const auto e : enden)
                if (const auto p = rest.substr(0, ende).find(e); p < ende)
                    ende = p, laenge = e.size();
            kopfzeile = rest.substr(0, ende);
            rest.remove_prefix(std::min(rest.size(), ende + laenge));
        }
        std::int64_t semikolon = 0, komma = 0, tab = 0;
        bool inAnfuehrung = false;
        for (const char c : kopfzeile) {
            if (c == '"')
                inAnfuehrung = !inAnfuehrung;
            else if (inAnfuehrung)
                continue;
            else if (c == ';')
                ++semikolon;
            else if (c == ',')
                ++komma;
            else if (c == '\t')
                ++tab;
        }
        tabelle.trenner = (semikolon > komma && semikolon > tab) ? ';' : (tab > komma ? '\t' : ',');
    }

    // The rows. Separators, quotes and line ends are ASCII and never part of a multi-byte UTF-8 sequence, so
    // the walk may go byte by byte; the runs of ordinary bytes between them are copied whole. A missing final
    // line end counts as present.
    std::array<bool, 256> besonders{};
    for (const char c : {'"', '\n', '\r', tabelle.trenner})
        besonders[static_cast<unsigned char>(c)] = true;
    const auto bisBesonders = [&](std::size_t i) {
        while (i < text.size() && !besonders[static_cast<unsigned char>(text[i])])
            ++i;
        return i;
    };

    // The cells go straight into the table. Their texts and lengths take no more bytes than the text they
    // come from (each cell but the last of the file ends at a separator or line end, a length byte per 127
    // bytes beyond), so room for all of them is made once.
    Zeilen& zeilen = tabelle.zeilen;
    zeilen.daten_.reserve(text.size() + text.size() / 64 + 16);
    bool mitKopf = false; // the first kept row is the header
    std::size_t zelle = 0;
    const auto neueZeile = [&] {
        zeilen.zeileAnfangen();
        zelle = zeilen.zelleAnfangen();
    };
    const auto zeileEnde = [&] {
        zeilen.zelleBeenden(zelle);
        const Zeilen::Zeile zeile = zeilen.letzte();
        if (zeile.size() == 1 && getrimmt(zeile[0]).empty())
            zeilen.letzteVerwerfen(); // a blank line vanishes
        else if (!mitKopf) {
            tabelle.kopf.reserve(zeile.size());
            for (const std::string_view c : zeile)
                tabelle.kopf.emplace_back(getrimmt(c));
            zeilen.letzteVerwerfen();
            mitKopf = true;
        }
        neueZeile();
    };
    neueZeile();

    constexpr std::size_t meldeAbstand = std::size_t{1} << 20;
    std::size_t naechsteMeldung = meldeAbstand;
    bool inAnfuehrung = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (fortgang && i >= naechsteMeldung) {
            naechsteMeldung = i + meldeAbstand;
            if (!fortgang(static_cast<double>(i) / static_cast<double>(text.size())))
                return std::nullopt;
        }
        if (inAnfuehrung) {
            // Everything up to the next quote belongs to the field; "" is one quote, a lone one ends quoting.
            const std::size_t q = std::min(text.find('"', i), text.size());
            zeilen.anhaengen(text.substr(i, q - i));
            if (q == text.size())
                break;
            if (q + 1 < text.size() && text[q + 1] == '"')
                zeilen.anhaengen("\""), i = q + 2;
            else
                inAnfuehrung = false, i = q + 1;
            continue;
        }
        const std::size_t b = bisBesonders(i);
        zeilen.anhaengen(text.substr(i, b - i));
        if (b == text.size())
            break;
        const char c = text[b];
        i = b + 1;
        if (c == '"')
            inAnfuehrung = true;
        else if (c == tabelle.trenner) {
            zeilen.zelleBeenden(zelle);
            zelle = zeilen.zelleAnfangen();
        } else {
            if (c == '\r' && i < text.size() && text[i] == '\n')
                ++i; // CR LF is one line end
            zeileEnde();
        }
    }
    // A row still inside quotes at the end of the text never ends and is dropped, like the row begun after
    // the last line end.
    if (!inAnfuehrung && (text.empty() || text.back() != '\n'))
        zeileEnde();
    zeilen.letzteVerwerfen();
    // Room left over (the header's, say) goes back when it is more than the rows take.
    if (zeilen.daten_.capacity() - zeilen.daten_.size() > zeilen.daten_.size())
        zeilen.daten_.shrink_to_fit();
    return tabelle;
}

Zuordnung zuordnung(const std::vector<std::string>& kopf) {
    Zuordnung z;
    for (std::size_t i = 0; i < kopf.size() && z.size() < alleFaelle<Feld>().size(); ++i) {
        const std::string ohne = ohneNotiz(vergleichsform(kopf[i]));
        const std::string_view zelle = getrimmt(std::string_view(ohne));
        for (const Feld f : alleFaelle<Feld>())
            if (!z.contains(f) && enthaelt(namen(f), zelle)) {
                z[f] = static_cast<std::int64_t>(i);
                break;
            }
    }
    return z;
}

double faktor(const std::vector<std::string>& kopf, const Zuordnung& zuordnung) {
    const auto it = zuordnung.find(Feld::laenge);
    if (it == zuordnung.end() || it->second < 0 || it->second >= static_cast<std::int64_t>(kopf.size()))
        return 10;
    // The units are ASCII, and lowercasing and composing neither make nor break a run of ASCII characters
    // (a mark composes only onto a vowel, "c" or "n"), so the cell is searched as it is, ASCII letters in
    // either case, without a lowercased copy of what may be megabytes.
    const std::string_view zelle = kopf[static_cast<std::size_t>(it->second)];
    const auto hat = [&](std::string_view muster) {
        const auto gleich = [](char c, char m) { return (c >= 'A' && c <= 'Z' ? char(c + 32) : c) == m; };
        return std::search(zelle.begin(), zelle.end(), muster.begin(), muster.end(), gleich) != zelle.end();
    };
    if (hat("(mm)") || hat("[mm]"))
        return 1;
    if (hat("(m)") || hat("[m]"))
        return 1000;
    return 10;
}

std::optional<double> zahl(std::string_view text) {
    text = getrimmt(text);
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("\xE2\x80\x99"))
            i += 2; // right single quotation mark
        else if (text[i] == ',')
            s += '.';
        else if (text[i] != '\'' && text[i] != ' ')
            s += text[i];
    }
    // The C syntax: an optional sign, then a decimal or "0x" hexadecimal number, infinity or not-a-number.
    std::string_view r = s;
    bool negativ = false;
    if (!r.empty() && (r[0] == '+' || r[0] == '-'))
        negativ = r[0] == '-', r.remove_prefix(1);
    auto format = std::chars_format::general;
    if (r.size() > 2 && r[0] == '0' && (r[1] == 'x' || r[1] == 'X') && (hexziffer(r[2]) || r[2] == '.'))
        format = std::chars_format::hex, r.remove_prefix(2);
    if (r.empty() || r[0] == '+' || r[0] == '-')
        return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(r.data(), r.data() + r.size(), v, format);
    if (p != r.data() + r.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        v = zuGross(r, format == std::chars_format::hex) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc{})
        return std::nullopt;
    return negativ ? -v : v;
}

Ergebnis typen(const Tabelle& tabelle, const Zuordnung& zuordnung, double faktor) {
    return *typen(tabelle, zuordnung, faktor, {});
}

std::optional<Ergebnis> typen(const Tabelle& tabelle, const Zuordnung& zuordnung, double faktor,
                              const Fortgang& fortgang) {
    constexpr std::size_t meldeAbstand = 4096; // rows
    // The fields' columns in column order, so that one walk along a row finds all their cells.
    std::vector<std::pair<std::size_t, Feld>> spalten;
    for (const auto& [feld, spalte] : zuordnung)
        if (spalte >= 0)
            spalten.emplace_back(static_cast<std::size_t>(spalte), feld);
    std::sort(spalten.begin(), spalten.end());

    Ergebnis ergebnis;
    for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
        if (fortgang && z % meldeAbstand == meldeAbstand - 1 &&
            !fortgang(static_cast<double>(z) / static_cast<double>(tabelle.zeilen.size())))
            return std::nullopt;
        const std::int64_t n = static_cast<std::int64_t>(z) + 2; // the header is line 1

        // A field's cell is present when its column lies within the row. The walk ends once every column is
        // passed and a cell was not blank.
        std::array<std::optional<std::string_view>, alleFaelle<Feld>().size()> zellen;
        bool leer = true;
        std::size_t k = 0, j = 0;
        const Zeilen::Zeile zeile = tabelle.zeilen[z];
        for (auto c = zeile.begin(); c != zeile.end() && (leer || k < spalten.size()); ++c, ++j) {
            leer = leer && getrimmt(*c).empty();
            for (; k < spalten.size() && spalten[k].first == j; ++k)
                zellen[static_cast<std::size_t>(spalten[k].second)] = *c;
        }
        if (leer)
            continue;

        const auto zelle = [&](Feld f) { return zellen[static_cast<std::size_t>(f)]; };
        const auto wert = [&](Feld f) -> std::optional<double> {
            const auto c = zelle(f);
            return c ? zahl(*c) : std::nullopt;
        };
        const auto ablehnen = [&](const std::string& meldung) { ergebnis.fehler.emplace_back(n, meldung); };

        // Lengths: positive, and within the model's bounds once in whole millimetres (halves away from zero).
        const auto millimeter = [&](Feld f) -> std::optional<std::int64_t> {
            const auto v = wert(f);
            if (!v || !(*v > 0))
                return std::nullopt;
            const double mm = std::round(*v * faktor);
            if (!(mm >= 1 && mm <= static_cast<double>(Grenzen::maxLaenge)))
                return std::nullopt;
            return static_cast<std::int64_t>(mm);
        };
        const auto laenge = millimeter(Feld::laenge), breite = millimeter(Feld::breite),
                   hoehe = millimeter(Feld::hoehe);
        if (!laenge || !breite || !hoehe) {
            ablehnen(meldungMasse);
            continue;
        }

        // Weight: a number the model can sum safely; not-a-number counts as negative.
        const double gewicht = wert(Feld::gewicht).value_or(0);
        if (!(gewicht >= 0)) {
            ablehnen(meldungGewicht);
            continue;
        }
        if (!(gewicht <= Grenzen::maxGewicht)) {
            ablehnen(meldungGewichtGross);
            continue;
        }

        // Count: unreadable or not-a-number gives 1; any other number, however large, must round into 1 … 10
        // 000.
        std::int64_t anzahl = 1;
        if (const auto a = wert(Feld::anzahl); a && !std::isnan(*a)) {
            const double gerundet = std::round(*a);
            if (!(gerundet >= 1 && gerundet <= static_cast<double>(maxAnzahlJeZeile))) {
                ablehnen(meldungAnzahl);
                continue;
            }
            anzahl = static_cast<std::int64_t>(gerundet);
        }

        Pakettyp typ;
        typ.id = UUID::zufaellig();
        const auto nameZelle = zelle(Feld::name);
        const std::string_view name = nameZelle ? getrimmt(*nameZelle) : std::string_view();
        typ.name = name.empty() ? "Zeile " + std::to_string(n) : std::string(name);
        typ.laenge = *laenge, typ.breite = *breite, typ.hoehe = *hoehe;
        typ.gewicht = gewicht;
        typ.anzahl = anzahl;
        typ.drehung = Drehung::hochachse;
        typ.stapelbar = true;
        typ.nurBoden = false;
        typ.abladestelle = 1;
        typ.palettieren = false;

        // Unloading stop: cut towards zero into 1 … 9; a value without a 64-bit whole-number form leaves 1.
        if (const auto s = wert(Feld::abladestelle))
            if (const auto g = ganzzahl(*s))
                typ.abladestelle = std::clamp<std::int64_t>(*g, 1, 9);

        if (const auto c = zelle(Feld::stapelbar))
            if (const std::string w = wort(*c); !w.empty())
                typ.stapelbar = !enthaelt(nichtStapelbar, w);

        if (const auto c = zelle(Feld::drehung)) {
            const std::string w = wort(*c);
            if (enthaelt(keineDrehung, w))
                typ.drehung = Drehung::keine;
            else if (enthaelt(alleDrehungen, w))
                typ.drehung = Drehung::alle;
        }

        ergebnis.typen.push_back(std::move(typ));
    }
    return ergebnis;
}

} // namespace TovaroKern::CSVImport
