// Developer texts of rule violations. Users see their own texts with steps counted from 1; these keep the box
// numbers as stored.

#include "TovaroKern/Regeln/Verstoss.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace TovaroKern {

namespace {

// The shortest text that reads back to the same double, with a decimal point for whole values (1250.0);
// very small and very large magnitudes in exponent form (1e-05, 1e+16).
std::string zahl(double w) {
    if (std::isnan(w))
        return "nan";
    if (std::isinf(w))
        return w < 0 ? "-inf" : "inf";
    const double betrag = std::fabs(w);
    const bool exponent = betrag != 0 && (betrag < 1e-4 || betrag >= 0x1p53);
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, w,
                      exponent ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(puffer, fehler == std::errc{} ? ende : puffer);
    if (!exponent && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string kiste(int nummer, std::int64_t i) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on the chained temporary form.
    std::string text = "R";
    text += std::to_string(nummer);
    text += " Kiste ";
    text += std::to_string(i);
    return text;
}

} // namespace

std::string Verstoss::description() const {
    const int nr = static_cast<int>(art);
    const std::string k = kiste(nr, i);
    const std::string zweite = std::to_string(j);
    switch (art) {
    case Art::ausserhalb:
        return k + " ausserhalb des Laderaums";
    case Art::ueberschneidung:
        return k + " und " + zweite + " überschneiden sich";
    case Art::ueberschneidetHindernis:
        return k + " überschneidet Hindernis " + zweite;
    case Art::ausrichtung:
        return k + " in nicht erlaubter Ausrichtung";
    case Art::auflage:
        return k + " liegt zu wenig auf";
    case Art::aufNichtStapelbar:
        return k + " steht auf nicht stapelbarer Kiste " + zweite;
    case Art::auflast:
        return k + " trägt " + zahl(gewicht) + " kg, zu viel";
    case Art::nutzlast:
        return "R7 Nutzlast überschritten (" + zahl(gewicht) + " kg)";
    case Art::nurBoden:
        return k + " muss auf dem Boden stehen";
    case Art::tuer:
        return k + " passt nicht durch die Tür";
    case Art::versperrt:
        return k + " wird von Kiste " + zweite + " versperrt";
    case Art::nichtLadbar:
        return k + " beim Laden von Kiste " + zweite + " versperrt";
    case Art::achslast:
        return "R12 " + std::string(name(gruppe)) + ": " + zahl(gewicht) + " kg ausserhalb der Grenzen";
    }
    return k;
}

} // namespace TovaroKern
