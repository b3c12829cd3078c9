#pragma once

// Strict JSON coding for the project document and the shipped data files, on top of nlohmann/json.
//
// nlohmann/json used directly turns faults into silent damage: it writes NaN and infinity as null (the file
// then never opens again), reads 2.5 into an integer as 2 and 2^63 as a negative number. So every field is
// read through a `Leser`, which takes an integer only from an integral JSON number in range, a double from
// any finite number, a bool only from a bool and a text only from a string, and every document is written
// through `schreibe`, which refuses a non-finite number anywhere before a single byte is produced.
//
// Coding rules shared by all records: keys are field names; an optional field without value is left out and a
// missing key or null reads as no value; enumerations are their case names; UUIDs are written upper-case and
// read in either case; keys that name no field are ignored; objects are written with sorted keys,
// pretty-printed.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Grenzen.hpp"
#include "TovaroKern/Modell/UUID.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TovaroKern {

// A document or data file that cannot be read or written. The message names the place of the fault, e.g.
// "typen[2].laenge: ganze Zahl erwartet".
class JsonFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Well-formed, but a value lies beyond what the model holds (a size, weight or count past its bound): the
// document is damaged or hostile rather than unreadable.
class GrenzFehler : public JsonFehler {
  public:
    using JsonFehler::JsonFehler;
};

namespace Json {

using Wert = nlohmann::json;

// Parses the whole text; anything that is not one JSON value throws JsonFehler.
Wert lies(std::string_view daten);

// The pretty-printed text with the keys of every object in ascending byte order. A non-finite number anywhere
// throws JsonFehler naming its place, and nothing is returned.
std::string schreibe(const Wert& wert);

// One value of a parsed document at a known place. A Leser refers to its parent for the place in messages, so
// it lives only as long as the expression or scope that made it (the usual reading style below keeps that).
class Leser {
  public:
    // The top-level value.
    explicit Leser(const Wert& wurzel) : wert_(&wurzel) {}

    // A required member of this object: present and not null.
    Leser feld(std::string_view schluessel) const;
    // An optional member: a missing key and null both give none.
    std::optional<Leser> feldOptional(std::string_view schluessel) const;

    // Reads a required or optional member with a reading function (Leser → T).
    template <class F> auto pflicht(std::string_view schluessel, F&& lies) const {
        return lies(feld(schluessel));
    }
    template <class F> auto optional(std::string_view schluessel, F&& lies) const {
        using T = std::decay_t<std::invoke_result_t<F&, const Leser&>>;
        const auto f = feldOptional(schluessel);
        return f ? std::optional<T>(lies(*f)) : std::optional<T>();
    }

    // The elements of this array, each read with a reading function, in order.
    template <class F> auto liste(F&& lies) const {
        using T = std::decay_t<std::invoke_result_t<F&, const Leser&>>;
        if (!wert_->is_array())
            fehler("Liste erwartet");
        std::vector<T> ergebnis;
        ergebnis.reserve(wert_->size());
        for (std::size_t i = 0; i < wert_->size(); ++i)
            ergebnis.push_back(lies(Leser(&(*wert_)[i], this, {}, i)));
        return ergebnis;
    }

    // An integral JSON number (no fraction, no exponent) within [min, max].
    std::int64_t ganzzahl(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                          std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    // Any finite JSON number within [min, max].
    double zahl(double min = -std::numeric_limits<double>::max(),
                double max = std::numeric_limits<double>::max()) const;
    bool wahrheit() const;
    std::string text() const;
    UUID uuid() const;
    template <class E> E fall() const {
        const std::string t = text();
        if (const auto e = ausName<E>(t))
            return *e;
        fehler("unbekannter Wert \"" + t + "\"");
    }

    // The place of this value, e.g. "ergebnis.ladungen[0].fahrzeug"; empty for the top level.
    std::string ort() const;
    // Throws JsonFehler with the place and the message.
    [[noreturn]] void fehler(const std::string& was) const;
    // The same with a GrenzFehler: the value is readable but beyond the model's bounds.
    [[noreturn]] void grenzfehler(const std::string& was) const;

  private:
    Leser(const Wert* wert, const Leser* oben, std::string_view schluessel, std::size_t index)
        : wert_(wert), oben_(oben), schluessel_(schluessel), index_(index) {}

    const Wert* wert_;
    const Leser* oben_ = nullptr;
    std::string_view schluessel_; // member name; empty for an array element
    std::size_t index_ = 0;
};

// Reading functions for the scalar kinds, to pass to Leser::pflicht, Leser::optional and Json::listeVon.
struct Ganzzahl {
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t operator()(const Leser& l) const { return l.ganzzahl(min, max); }
};
struct Zahl {
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
    double operator()(const Leser& l) const { return l.zahl(min, max); }
};
inline constexpr auto wahrheit = [](const Leser& l) { return l.wahrheit(); };
inline constexpr auto text = [](const Leser& l) { return l.text(); };
inline constexpr auto uuid = [](const Leser& l) { return l.uuid(); };
template <class E> inline constexpr auto fall = [](const Leser& l) { return l.template fall<E>(); };
// The model's bounds as reading functions: a size (length, width, height, extent, allowance, spacing) lies in
// [0, maxLaenge], a position in [-maxLaenge, maxLaenge], a weight in kg in [0, maxGewicht], a piece count of
// one type at most maxAnzahl (below 1: no pieces).
inline constexpr Ganzzahl groesse{0, Grenzen::maxLaenge};
inline constexpr Ganzzahl position{-Grenzen::maxLaenge, Grenzen::maxLaenge};
inline constexpr Zahl gewicht{0, Grenzen::maxGewicht};
inline constexpr Ganzzahl anzahl{std::numeric_limits<std::int64_t>::min(), Grenzen::maxAnzahl};

// A list whose elements are read with `lies`.
template <class F> auto listeVon(F lies) {
    return [lies](const Leser& l) { return l.liste(lies); };
}

// Writing: a JSON value of a scalar field (UUIDs as canonical text, enumerations as case names).
template <class T> Wert wert(const T& v) {
    if constexpr (std::is_enum_v<T>)
        return Wert(std::string(name(v)));
    else if constexpr (std::is_same_v<T, UUID>)
        return Wert(v.text());
    else
        return Wert(v);
}
// A list, each element written with `schreib` (by default as a scalar).
template <class T, class F> Wert liste(const std::vector<T>& elemente, F schreib) {
    Wert a = Wert::array();
    for (const auto& e : elemente)
        a.push_back(schreib(e));
    return a;
}
template <class T> Wert liste(const std::vector<T>& elemente) {
    return liste(elemente, [](const T& e) { return wert(e); });
}
// Sets `objekt[schluessel]` only when the optional holds a value (an absent field is left out, never null).
template <class T, class F>
void setze(Wert& objekt, const char* schluessel, const std::optional<T>& v, F schreib) {
    if (v)
        objekt[schluessel] = schreib(*v);
}
template <class T> void setze(Wert& objekt, const char* schluessel, const std::optional<T>& v) {
    if (v)
        objekt[schluessel] = wert(*v);
}

} // namespace Json
} // namespace TovaroKern
