#pragma once

// The lines of the PDF load plan as text: the titles, the key-figure, date and axle lines of an overview page
// and the loading-order lines of the list pages, whose columns line up in a monospaced font. Pure functions
// of core values; the page layout is LadeplanSeiten.hpp.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp::Ladeplan {

// Column widths of a loading-order line, in characters: the name column and the size column. The size column
// therefore starts after the step (4 + 2 blanks), the name and 2 blanks, at character 54.
inline constexpr int namenSpalte = 46;
inline constexpr int masseSpalte = 26;
inline constexpr int masseBeginn = 4 + 2 + namenSpalte + 2;

// What a reference the document cannot resolve shows instead (a type index a hand-edited document broke).
inline constexpr QChar unbekannt = u'?';

// The number of characters of `text` as a reader counts them (grapheme clusters).
int zeichenzahl(const QString& text);

// `text` padded with blanks or cut to exactly `breite` characters. Characters are what a reader sees as one
// (grapheme clusters): a cut never falls inside a surrogate pair or between a letter and its accent, and
// every character takes one cell of the monospaced list, so the next column starts at the same place on every
// line.
QString spalte(const QString& text, int breite);

// "Ladeplan – Fahrzeug 2 von 3: Sattelzug"
QString uebersichtTitel(std::int64_t nummer, std::int64_t anzahl, const std::string& fahrzeugname);

// "24 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m · Schwerpunkt 3.02 m ab Stirnwand";
// the count picks its plural form (in English "1 piece", "24 pieces"); the centre of gravity only when the
// load has one (a total weight above zero). The figures are rounded as the sidebar's key figures
// (Format::fest, ties to even), so the plan and the window never differ.
QString kennzahlenZeile(const TovaroKern::Kennzahlen& kennzahlen);

// The date and time of a document in the abbreviated style of the program's language, whatever the machine's
// locale: "17. Dez. 2026, 14:05" (in English "17 Dec 2026, 14:05").
QString datum(const QDateTime& zeit);

// The date text, then " · " and the document's file name with its extension when it has a file.
QString datumZeile(const QString& datum, const std::optional<QString>& datei);

// The mark of the axle line: one form for loads within every bound, another for loads outside one.
QString achsMarke(bool inOrdnung);

// The axle line: the mark, then per group "vorne 3’200 kg / 7’100 kg" (the limit only where there is one),
// joined by " · ". Not translated: the group names are the model's own.
QString achsZeile(const TovaroKern::Achslasten& achslasten);

// The axle loads the overview page shows: the load's weight at its centre of gravity, or at half the load
// space length when it has none; none when the vehicle has no axle data.
std::optional<TovaroKern::Achslasten> achslastenFuer(const TovaroKern::Fahrzeug& fahrzeug,
                                                     const TovaroKern::Kennzahlen& kennzahlen);

// "Ladereihenfolge – Fahrzeug 1: Schritt 41 bis 41"
QString listenTitel(std::int64_t nummer, std::int64_t von, std::int64_t bis);

// Loading-order line of placement `k` (from 0): step, name (with the carton count of a packed pallet behind
// the piece, which replaces the count a pallet's name ends in and is never cut off), size, corner, weight of
// one piece and unloading stop. `typen` is the list the piece's type indexes; a type index outside it shows
// "?" for name, weight and stop.
QString reihenfolgeZeile(std::int64_t k, const TovaroKern::Platzierung& platzierung,
                         const std::vector<TovaroKern::Pakettyp>& typen, const TovaroKern::Ergebnis& ergebnis,
                         Masseinheit einheit);

// The footer of every page.
QString fusszeile();

} // namespace TovaroApp::Ladeplan
