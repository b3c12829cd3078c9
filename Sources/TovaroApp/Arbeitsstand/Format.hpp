#pragma once

// Conversions between model values and the texts a user reads and types:
// lengths in the chosen unit, weights in Swiss German, typed lengths and
// numbers, the user texts of reasons and rule violations, the colour mode and
// the colour tables of the 3D pictures. Pure and toolkit-free apart from Qt's
// value types; safe on any thread.
//
// Nothing here may depend on the process's C locale: Qt sets it from the
// environment on Unix, so printf and strtod would write and read "," under a
// German locale. Numbers go through std::to_chars/from_chars and QLocale.

#include "TovaroKern/TovaroKern.hpp"

#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp {

// The unit in which lengths are shown and typed; its text is the case name.
enum class Masseinheit { cm, mm, in };

// Millimetres per unit: 10, 1, 25.4.
double mmProEinheit(Masseinheit einheit);

// How the 3D pictures colour the pieces: by package type or by unloading stop.
enum class Farbmodus { typ, abladestelle };

// Text forms for the settings store and QML; absent for any text that names no
// case.
QString text(Masseinheit einheit);
QString text(Farbmodus modus);
std::optional<Masseinheit> einheitAusText(QStringView text);
std::optional<Farbmodus> farbmodusAusText(QStringView text);

// A colour from a text such as "#4285db": white space around it is ignored and
// one leading "#" dropped; then exactly six hexadecimal digits must remain (no
// sign, no "0x"). sRGB, fully opaque.
std::optional<QColor> farbeAusHex(QStringView text);

namespace Farbpalette {

// Colours for package types (looked up by type index modulo 12) and for
// unloading stops (6).
const std::array<QColor, 12>& typen();
const std::array<QColor, 6>& stellen();

// The colour of a stop: entry (stop − 1) modulo 6, stops 1 and below taking
// entry 0.
QColor stelle(std::int64_t abladestelle);

// The colour of a piece of type index `typ` in `typen`: in mode typ the type's
// own colour text when it reads as one, else the table entry at the index
// modulo 12; in mode abladestelle the colour of the type's stop. A type index
// outside the list gives grey in mode typ and stop entry 0 in mode
// abladestelle.
QColor stueck(Farbmodus modus, std::int64_t typ, const std::vector<TovaroKern::Pakettyp>& typen);
// The same with the colours of `typen` in mode typ given (`farben`, as typfarben makes them); a type without
// an entry there is coloured as above.
QColor stueck(Farbmodus modus, std::int64_t typ, const std::vector<TovaroKern::Pakettyp>& typen,
              const std::vector<QColor>& farben);

// The colour in mode typ of every type a plan's pieces index: the result's `ladeTypen` after palletizing,
// else the project's own types (`ergebnis` may be null). Palletizing reorders the list, so a type is not
// coloured by its place in it: a type loaded as it is, or the loose rest of a palletized one, is a copy of a
// project type (the same id) and takes that type's colour, its own colour text or else the table entry at the
// project index, as its swatch in the package list; a type standing for packed pallets takes the pallet
// colour. A type that is neither (a hand-edited document) is coloured by its own text and place.
std::vector<QColor> typfarben(const std::vector<TovaroKern::Pakettyp>& projektTypen,
                              const TovaroKern::Ergebnis* ergebnis);

// The colour of packed pallets among pieces of the colours `lose`: the first of a few pallet colours that
// no colour of `lose` comes near, else the first colour that none of them is.
QColor palettenfarbe(const std::vector<QColor>& lose);

} // namespace Farbpalette

namespace Format {

// A number for display and editing: a whole value (one equal to itself rounded, halves away from zero) as a
// whole number without a decimal point ("12", and −0 as "0"), any other value in its shortest form that
// reads back to the same value, with a point ("2.5", "0.1"). A whole value of magnitude 2^63 or more, which a
// signed 64-bit whole number cannot hold, is written in that shortest form too: all its digits while they are
// the shorter form ("9223372036854775808"), else with an exponent ("1e+21"); either reads back equal through
// zahl. NaN gives "nan" and the infinities "inf" and "-inf" (the C syntax; zahl refuses them as not finite).
QString zahlText(double wert);

// A number with a fixed count of decimals and a point, as printf's "%.nf" writes it (ties to even on the
// exact binary value); with `vorzeichen` always with a sign, as "%+.nf" ("+0", "-40").
QString fest(double wert, int nachkommastellen, bool vorzeichen = false);

// A length in whole mm as text in `einheit`, without the unit: a whole quotient
// in plain digits, else with two decimals for inches and one otherwise, always
// with a point (1205 mm in cm: "120.5").
QString laenge(std::int64_t mm, Masseinheit einheit);

// The three sizes of a box, "120 × 80 × 100 cm".
QString masse(const TovaroKern::Quader& quader, Masseinheit einheit);

// Kilograms in the Swiss German number format with at most one decimal (ties to
// even), then " kg": "1’234.5 kg". The user's own locale does not matter.
QString kg(double gewicht);

// The whole text as one number in the C syntax of a floating-point number
// (optional sign, decimal or hexadecimal digits, exponent, "inf", "nan"),
// independent of the locale; absent when anything is left over, also blanks.
std::optional<double> zahlAusText(QStringView text);

// A typed length in `einheit` as whole mm: blanks and tabs around it ignored,
// "," read as ".", the apostrophes ' and ’ of Swiss digit grouping dropped; the
// number must be finite and above 0, and the millimetres, rounded half away
// from zero, at least 1 and within a signed 64-bit integer.
std::optional<std::int64_t> lies(QStringView text, Masseinheit einheit);

// A typed number with the same clean-up as lies; finite and not negative (0 is
// accepted), unrounded.
std::optional<double> zahl(QStringView text);

// The user texts, passed through the translation of the current language
// (context "Format").
QString grund(TovaroKern::Grund grund);
QString verstoss(const TovaroKern::Verstoss& verstoss);
// The name of the binding lower bound ("keine" when every bound is 0).
QString schranke(const TovaroKern::Schranke& schranke);

} // namespace Format

} // namespace TovaroApp

template <> struct TovaroKern::EnumNamen<TovaroApp::Masseinheit> {
    static constexpr std::array<std::string_view, 3> namen{"cm", "mm", "in"};
};
template <> struct TovaroKern::EnumNamen<TovaroApp::Farbmodus> {
    static constexpr std::array<std::string_view, 2> namen{"typ", "abladestelle"};
};
