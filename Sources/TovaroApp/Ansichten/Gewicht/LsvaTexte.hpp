#pragma once

// The heavy-vehicle fee calculator's fields and result lines: what the distance and tariff fields show, the
// settings a typed text or a picked category makes, and the fee and saving lines of the stored plan.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace TovaroApp::LSVARechner {

// The settings shown: the project's, else the default (0 km, category 3, tariffs 3.26, 2.82, 2.39).
TovaroKern::LSVA gezeigt(const std::optional<TovaroKern::LSVA>& projekt);

// The distance field's text: empty for 0 km or less, so its placeholder shows.
QString kilometerText(const TovaroKern::LSVA& l);
// The tariff field's text: the tariff of the chosen category (0 outside the list).
QString tarifText(const TovaroKern::LSVA& l);
// The segment of the category picker, 1 to 3; none for a category outside them.
std::optional<std::int64_t> kategorieWahl(const TovaroKern::LSVA& l);

// The settings after a typed distance or tariff; none when the text is refused (not a finite number at least
// 0, or a value of 2^63 or more, which the field could not show again). A tariff for a category outside the
// list changes nothing but is accepted.
std::optional<TovaroKern::LSVA> mitKilometern(QStringView text, const TovaroKern::LSVA& l);
std::optional<TovaroKern::LSVA> mitTarif(QStringView text, const TovaroKern::LSVA& l);
TovaroKern::LSVA mitKategorie(std::int64_t kategorie, const TovaroKern::LSVA& l);

// The result area: the fee of the stored plan (and the saving when the naive plan needs more vehicles), the
// hint to enter the weight that counts, or nothing.
struct Ergebnis {
    enum class Art { nichts, abgabe, hinweis };
    Art art = Art::nichts;
    QString text;      // the fee line or the hint
    QString ersparnis; // the saving line; empty when nothing is saved
    bool operator==(const Ergebnis&) const = default;
};
Ergebnis ergebnis(const std::optional<LsvaVergleich>& vergleich, std::int64_t einfachLadungen,
                  const TovaroKern::LSVA& l, bool gespeichertesErgebnis);

} // namespace TovaroApp::LSVARechner
