/*
 * Turns typed text into values, answering with an empty optional for each refusal. Whole numbers
 * are parsed here after trimming; lengths and weights are parsed by `Format` and then held against
 * the model's upper limits.
 */
#include "TovaroApp/Ansichten/Gemeinsam/EditorEingabe.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <charconv>
#include <string>

namespace TovaroApp::EditorEingabe {

namespace {

// The tab is a control character, not a space separator, so it is named separately.
bool leerzeichen(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

// Blank text makes both ends meet and gives an empty view. The result points into the caller's
// characters and must not outlive them.
QStringView getrimmt(QStringView text) {
    qsizetype a = 0, e = text.size();
    while (a < e && leerzeichen(text[a]))
        ++a;
    while (e > a && leerzeichen(text[e - 1]))
        --e;
    return text.mid(a, e - a);
}

bool leer(QStringView text) {
    return getrimmt(text).isEmpty();
}

std::optional<std::int64_t> ganzzahl(QStringView text) {
    const QStringView t = getrimmt(text);
    std::string ziffern;
    ziffern.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // from_chars takes a leading "-" but no "+": the plus is dropped here, once and only in front.
        if (i == 0 && c == u'+')
            continue;
        if (!((c >= u'0' && c <= u'9') || (i == 0 && c == u'-')))
            return std::nullopt;
        ziffern.push_back(static_cast<char>(c));
    }
    std::int64_t wert = 0;
    const char* ende = ziffern.data() + ziffern.size();
    const auto r = std::from_chars(ziffern.data(), ende, wert);
    // Catches what the character check lets through: an empty text, a lone sign, or a number
    // beyond 64 bits.
    if (r.ec != std::errc() || r.ptr != ende)
        return std::nullopt;
    return wert;
}

std::optional<std::int64_t> laenge(QStringView text, Masseinheit einheit) {
    const auto mm = Format::lies(text, einheit);
    if (!mm || *mm > TovaroKern::Grenzen::maxLaenge)
        return std::nullopt;
    return mm;
}

std::optional<double> gewicht(QStringView text) {
    const auto kg = Format::zahl(text);
    // The negated comparison refuses NaN too.
    if (!kg || !(*kg > 0) || *kg > TovaroKern::Grenzen::maxGewicht)
        return std::nullopt;
    return kg;
}

} // namespace TovaroApp::EditorEingabe
