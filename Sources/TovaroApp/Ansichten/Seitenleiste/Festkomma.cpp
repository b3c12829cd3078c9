#include "TovaroApp/Ansichten/Seitenleiste/Festkomma.hpp"

#include <charconv>

namespace TovaroApp {

QString festkomma(double wert, int stellen) {
    // Room for any double in fixed notation: up to 309 integer digits, sign, point and the decimals asked for
    // here (at most a few).
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

QString festkommaMitVorzeichen(double wert, int stellen) {
    const QString text = festkomma(wert, stellen);
    return text.startsWith(u'-') ? text : u'+' + text;
}

} // namespace TovaroApp
