// libFuzzer target for the CSV import: any bytes go through split, column mapping, unit factor and
// conversion. Beyond the sanitizers it checks what the rest of the program relies on: every accepted type
// lies within the model's bounds, every rejected line has a valid line number, and every text is valid UTF-8;
// and for UTF-8 input the split gives the same table as its plain form, which goes one character at a time.

#include "TovaroKern/Daten/CSVImport.hpp"
#include "TovaroKern/Modell/Grenzen.hpp"

#include "../orakel/CSVOrakel.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace TovaroKern;

namespace {

void pruefe(bool bedingung) {
    if (!bedingung)
        std::abort();
}

bool gueltigesUTF8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80                 ? 1
                              : b >= 0xC2 && b <= 0xDF ? 2
                              : b >= 0xE0 && b <= 0xEF ? 3
                              : b >= 0xF0 && b <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || s.size() - i < n)
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

bool imModell(std::int64_t l) {
    return l >= 1 && l <= Grenzen::maxLaenge;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const CSVImport::Tabelle tabelle = CSVImport::zerlege(text);
    pruefe(tabelle.trenner == ';' || tabelle.trenner == ',' || tabelle.trenner == '\t');
    if (CSVOrakel::wohlgeformt(text) && !text.starts_with("\xEF\xBB\xBF"))
        pruefe(CSVOrakel::schlicht(tabelle) == CSVOrakel::zerlege(text));
    for (const auto& zelle : tabelle.kopf)
        pruefe(gueltigesUTF8(zelle));
    for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i)
        for (const std::string_view zelle : tabelle.zeilen[i])
            pruefe(gueltigesUTF8(zelle));

    const CSVImport::Zuordnung zuordnung = CSVImport::zuordnung(tabelle.kopf);
    for (const auto& [feld, spalte] : zuordnung)
        pruefe(spalte >= 0 && spalte < static_cast<std::int64_t>(tabelle.kopf.size()));
    const double faktor = CSVImport::faktor(tabelle.kopf, zuordnung);
    pruefe(faktor == 1 || faktor == 10 || faktor == 1000);

    const CSVImport::Ergebnis ergebnis = CSVImport::typen(tabelle, zuordnung, faktor);
    for (const Pakettyp& t : ergebnis.typen) {
        pruefe(imModell(t.laenge) && imModell(t.breite) && imModell(t.hoehe));
        pruefe(t.gewicht >= 0 && t.gewicht <= Grenzen::maxGewicht);
        pruefe(t.anzahl >= 1 && t.anzahl <= 10'000);
        pruefe(t.abladestelle >= 1 && t.abladestelle <= 9);
        pruefe(!t.name.empty() && gueltigesUTF8(t.name));
    }
    const auto zeilen = static_cast<std::int64_t>(tabelle.zeilen.size());
    for (std::size_t i = 0; i < ergebnis.fehler.size(); ++i) {
        const auto n = ergebnis.fehler[i].first;
        pruefe(n >= 2 && n <= zeilen + 1);
        pruefe(i == 0 || ergebnis.fehler[i - 1].first < n);
    }
    pruefe(ergebnis.typen.size() + ergebnis.fehler.size() <= tabelle.zeilen.size());
    return 0;
}
