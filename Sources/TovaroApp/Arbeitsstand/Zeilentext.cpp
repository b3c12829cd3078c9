#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

namespace TovaroApp::Zeilentext {

namespace {

// Characters that break or widen a line: line ends (also U+0085, U+2028, U+2029) and the other controls.
bool trenntZeile(char16_t c) {
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
}

QString einzeilig(QString text) {
    for (QChar& c : text)
        if (trenntZeile(c.unicode()))
            c = u' ';
    return text;
}

// Counts characters, not UTF-16 units: a character beyond the BMP is one. Gives the length in units of the
// first `zeichen` characters, or the whole length when there are no more.
template <class Einheit, class IstFolge>
std::size_t laengeVon(const Einheit* daten, std::size_t laenge, qsizetype zeichen, IstFolge istFolge) {
    std::size_t i = 0;
    for (qsizetype n = 0; i < laenge; ++i) {
        if (istFolge(daten[i]))
            continue;
        if (n++ == zeichen)
            return i;
    }
    return laenge;
}

} // namespace

QString alsZeile(std::string_view text, qsizetype zeichen) {
    // Only the part that can be shown is converted: a text may hold megabytes.
    const auto folge = [](char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; };
    const std::size_t ende = laengeVon(text.data(), text.size(), zeichen, folge);
    if (ende == text.size())
        return einzeilig(QString::fromUtf8(text.data(), static_cast<qsizetype>(ende)));
    const std::size_t gekuerzt = laengeVon(text.data(), text.size(), zeichen - 1, folge);
    return einzeilig(QString::fromUtf8(text.data(), static_cast<qsizetype>(gekuerzt))) + u'…';
}

QString alsZeile(QStringView text, qsizetype zeichen) {
    const auto folge = [](QChar c) { return c.isLowSurrogate(); };
    const auto ende = static_cast<qsizetype>(
        laengeVon(text.data(), static_cast<std::size_t>(text.size()), zeichen, folge));
    if (ende == text.size())
        return einzeilig(text.toString());
    const auto gekuerzt = static_cast<qsizetype>(
        laengeVon(text.data(), static_cast<std::size_t>(text.size()), zeichen - 1, folge));
    return einzeilig(text.left(gekuerzt).toString()) + u'…';
}

Feldtext imFeld(std::string_view text, qsizetype zeichen) {
    // A UTF-16 unit is made of at most three bytes of UTF-8, so a text of more bytes than three times the
    // limit is too long; a malformed byte counts as a unit of its own.
    if (text.size() <= 3 * static_cast<std::size_t>(zeichen)) {
        QString ganz = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (ganz.size() <= zeichen)
            return {std::move(ganz), true};
    }
    return {alsZeile(text), false};
}

} // namespace TovaroApp::Zeilentext
