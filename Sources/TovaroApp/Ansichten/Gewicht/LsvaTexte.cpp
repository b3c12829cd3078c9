/*
 * Converts between the fee settings and the texts around them, without keeping state. Typed text
 * goes through zeigbar, and the mit... functions then return a changed copy, leaving the settings
 * passed in untouched. The result area is chosen in order: a fee when a comparison exists, then a
 * hint, then nothing.
 */
#include "TovaroApp/Ansichten/Gewicht/LsvaTexte.hpp"

#include "TovaroApp/Ansichten/Gewicht/Zahltext.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QCoreApplication>

namespace TovaroApp::LSVARechner {

namespace {

// A typed number the field can show again.
std::optional<double> zeigbar(QStringView text) {
    const auto v = Format::zahl(text);
    return v && zahlTextOderNichts(*v) ? v : std::nullopt;
}

} // namespace

TovaroKern::LSVA gezeigt(const std::optional<TovaroKern::LSVA>& projekt) {
    return projekt.value_or(TovaroKern::LSVA{});
}

QString kilometerText(const TovaroKern::LSVA& l) {
    return l.kilometer > 0 ? zahlTextOderNichts(l.kilometer).value_or(QString()) : QString();
}

QString tarifText(const TovaroKern::LSVA& l) {
    return zahlTextOderNichts(l.tarif()).value_or(QString());
}

std::optional<std::int64_t> kategorieWahl(const TovaroKern::LSVA& l) {
    // The range check keeps a stored category such as 4 from selecting a segment.
    return l.kategorie >= 1 && l.kategorie <= 3 ? std::optional(l.kategorie) : std::nullopt;
}

std::optional<TovaroKern::LSVA> mitKilometern(QStringView text, const TovaroKern::LSVA& l) {
    const auto v = zeigbar(text);
    if (!v)
        return std::nullopt;
    auto neu = l;
    neu.kilometer = *v;
    return neu;
}

std::optional<TovaroKern::LSVA> mitTarif(QStringView text, const TovaroKern::LSVA& l) {
    const auto v = zeigbar(text);
    if (!v)
        return std::nullopt;
    auto neu = l;
    // Categories count from 1 and the array from 0, so category 2 writes tarife[1]. The check
    // keeps the index inside the array; outside it the copy is returned unchanged.
    if (l.kategorie >= 1 && l.kategorie <= static_cast<std::int64_t>(neu.tarife.size()))
        neu.tarife[static_cast<std::size_t>(l.kategorie - 1)] = *v;
    return neu;
}

TovaroKern::LSVA mitKategorie(std::int64_t kategorie, const TovaroKern::LSVA& l) {
    auto neu = l;
    // The number is stored unchecked; readers such as kategorieWahl do the range check.
    neu.kategorie = kategorie;
    return neu;
}

Ergebnis ergebnis(const std::optional<LsvaVergleich>& v, std::int64_t einfachLadungen,
                  const TovaroKern::LSVA& l, bool gespeichertesErgebnis) {
    if (v) {
        Ergebnis e{Ergebnis::Art::abgabe,
                   QCoreApplication::translate("LSVARechner", "Abgabe dieser Ladung: CHF %1")
                       .arg(Format::fest(v->gefunden, 2)),
                   {}};
        // The saving line depends on vehicles, not francs: with gespart 0 it stays empty even if
        // the two fees differ. With einfach 450, gefunden 300 and gespart 1 it reports one vehicle
        // and 450 - 300 = 150 francs saved.
        if (v->gespart >= 1)
            e.ersparnis = QCoreApplication::translate(
                              "LSVARechner", "Einfach hineingestellt: %1 Fahrzeuge, CHF %2. Gespart: %3 "
                                             "Fahrzeug(e), CHF %4.")
                              .arg(QString::number(einfachLadungen), Format::fest(v->einfach, 2),
                                   QString::number(v->gespart), Format::fest(v->einfach - v->gefunden, 2));
        return e;
    }
    // Reached only without a comparison. The hint needs both a distance above 0 and a stored
    // result.
    if (l.kilometer > 0 && gespeichertesErgebnis)
        return {Ergebnis::Art::hinweis,
                QCoreApplication::translate("LSVARechner", "Massgebendes Gewicht im Fahrzeug eintragen."),
                {}};
    return {};
}

} // namespace TovaroApp::LSVARechner
