/*
 * Turns typed text into checked values. The number readers return an empty optional for text they
 * refuse, and neuerTyp combines them into a complete package type or the message to show. Nothing
 * is stored here and the project is not touched; adding the type is left to the caller.
 */
#include "TovaroApp/Ansichten/Paketliste/Paketeingabe.hpp"

#include <QCoreApplication>

#include <charconv>
#include <string>

namespace TovaroApp::Paketeingabe {

// The result points into the caller's text, which must outlive it. Text of blanks alone gives an
// empty view.
QStringView ohneRand(QStringView text) {
    qsizetype a = 0, e = text.size();
    while (a < e && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (e > a && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    return text.mid(a, e - a);
}

std::optional<double> gewicht(QStringView text) {
    const auto kg = Format::zahl(text);
    if (!kg || *kg > TovaroKern::Grenzen::maxGewicht)
        return std::nullopt;
    return kg;
}

std::optional<std::int64_t> anzahl(QStringView text) {
    const QStringView rest = ohneRand(text);
    // Only ASCII signs and digits: from_chars would take neither a "+" nor anything but ASCII anyway, and
    // other digits or a decimal point must not pass.
    std::string zeichen;
    for (const QChar c : rest) {
        const char16_t z = c.unicode();
        // A sign passes only while nothing has been collected yet, so "+12" is taken, but "1+2"
        // and "+-3" are refused.
        if (!(z >= u'0' && z <= u'9') && !((z == u'+' || z == u'-') && zeichen.empty()))
            return std::nullopt;
        zeichen.push_back(static_cast<char>(z));
    }
    const char* anfang = zeichen.data();
    const char* ende = anfang + zeichen.size();
    // Only the plus is skipped; a minus stays for from_chars, so "-5" parses and then fails the
    // lower limit of 1.
    if (anfang != ende && *anfang == '+')
        ++anfang;
    std::int64_t wert = 0;
    const auto r = std::from_chars(anfang, ende, wert);
    // Empty text and a lone "+" leave no characters to read, and a number too large for 64 bits
    // sets ec. 10000 passes, 10001 does not.
    if (anfang == ende || r.ec != std::errc() || r.ptr != ende || wert < 1 || wert > maxAnzahl)
        return std::nullopt;
    return wert;
}

std::optional<std::optional<double>> auflast(QStringView text) {
    // This empty inner optional is wrapped in a filled outer one and means "no limit"; the nullopt
    // at the end empties the outer one and means "refused".
    if (ohneRand(text).isEmpty())
        return std::optional<double>();
    if (const auto kg = gewicht(text))
        return std::optional<double>(*kg);
    return std::nullopt;
}

std::variant<TovaroKern::Pakettyp, QString> neuerTyp(const Formular& formular, Masseinheit einheit,
                                                     std::size_t typenVorher) {
    // Each length is read only if the one before it was accepted, so a filled h proves that l and
    // b are filled too and can be dereferenced below.
    const auto l = laenge(formular.laenge, einheit);
    const auto b = l ? laenge(formular.breite, einheit) : std::nullopt;
    const auto h = b ? laenge(formular.hoehe, einheit) : std::nullopt;
    if (!h)
        return QCoreApplication::translate("Paketliste",
                                           "Länge, Breite und Höhe als Zahl grösser 0 eingeben.");
    const auto kg =
        ohneRand(formular.gewicht).isEmpty() ? std::optional<double>(0) : gewicht(formular.gewicht);
    if (!kg)
        return QCoreApplication::translate("Paketliste", "Gewicht als Zahl eingeben.");
    const auto n = anzahl(formular.anzahl);
    if (!n)
        return QCoreApplication::translate("Paketliste", "Anzahl zwischen 1 und 10 000 eingeben.");

    TovaroKern::Pakettyp typ;
    typ.id = TovaroKern::UUID::zufaellig();
    // With four types in the project, a blank name becomes "Paket 5". Any other name is kept as
    // typed, including blanks at its ends.
    typ.name =
        ohneRand(formular.name).isEmpty()
            ? (QCoreApplication::translate("Paketliste", "Paket") + u' ' + QString::number(typenVorher + 1))
                  .toStdString()
            : formular.name.toStdString();
    typ.laenge = *l;
    typ.breite = *b;
    typ.hoehe = *h;
    typ.gewicht = *kg;
    typ.anzahl = *n;
    typ.drehung = TovaroKern::Drehung::hochachse;
    typ.stapelbar = true;
    typ.nurBoden = false;
    typ.abladestelle = 1;
    typ.palettieren = false;
    return typ;
}

} // namespace TovaroApp::Paketeingabe
