#pragma once

// Reading what the user types into the package list: the entry form that adds a package type, and the number
// fields of the type editor. Pure functions; the messages go through the translation of the current language
// (context "Paketliste").
//
// Every reader refuses a value beyond the model's bounds (TovaroKern::Grenzen) exactly like text that does
// not parse, so a typed value can never put into the project what a document could not hold: lengths up to
// 100 m, weights up to 1e9 kg, counts from 1 to 10 000 per type.

#include "TovaroApp/Ansichten/Gemeinsam/EditorEingabe.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>

namespace TovaroApp::Paketeingabe {

// The largest count the form and the editor take for one type.
inline constexpr std::int64_t maxAnzahl = 10'000;

// The text without blanks and tabs at either end.
QStringView ohneRand(QStringView text);

// A typed length in `einheit` as whole mm, read as the editors read it.
using EditorEingabe::laenge;
// A typed weight in kg (Format::zahl: finite, not negative), at most Grenzen::maxGewicht.
std::optional<double> gewicht(QStringView text);
// A typed count: blanks and tabs around it ignored, then an optional sign and decimal digits only, a value
// from 1 to maxAnzahl.
std::optional<std::int64_t> anzahl(QStringView text);

// The maximum load of the editor: a blank text removes the limit (the inner optional empty), any other text
// must read as a weight; the outer optional is empty when the text is refused.
std::optional<std::optional<double>> auflast(QStringView text);

// The texts of the entry form.
struct Formular {
    QString name, laenge, breite, hoehe, gewicht;
    QString anzahl = QStringLiteral("1");
};

// The package type the form describes, with a new random id, or the message of the first check that fails.
// Checks in this order: length, width, height (one message for the three), weight (blank is 0 kg), count.
// A blank name becomes "Paket" and the position the new type takes, counted from 1, given the number of types
// already in the project.
std::variant<TovaroKern::Pakettyp, QString> neuerTyp(const Formular& formular, Masseinheit einheit,
                                                     std::size_t typenVorher);

} // namespace TovaroApp::Paketeingabe
