#pragma once

// A broken loading rule, as the rule checker reports it.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Regeln/Achslast.hpp"

#include <cstdint>
#include <string>

namespace TovaroKern {

// One broken rule. Box numbers index the placement list given to the checker (its loading order), obstacle
// numbers the vehicle's obstacles; -1 stands where no single box is to blame. Build values through the named
// constructors, which leave every payload a kind does not use at its default, so equality means same kind and
// equal payloads.
struct Verstoss {
    enum class Art {
        ausserhalb,              // box: extent of 0 or less, or outside the load space
        ueberschneidung,         // box, box (lower index first)
        ueberschneidetHindernis, // box, obstacle
        ausrichtung,             // box: orientation not allowed by its type
        auflage,                 // box: too little of its base is supported
        aufNichtStapelbar,       // box, supporting box that is not stackable
        auflast,                 // box, carried load kg above the type's maxAuflast
        nutzlast,                // total weight kg above the payload
        nurBoden,                // box: floor-only box off the floor
        tuer,                    // box: does not pass the door
        versperrt,               // box, blocking box of a later stop or -1
        nichtLadbar,             // box, earlier box or -1 blocking its loading
        achslast,                // axle group and its load kg outside its limit or minimum
    };

    Art art = Art::ausserhalb;
    std::int64_t i = 0; // first box
    std::int64_t j = 0; // second box, obstacle, or -1
    double gewicht = 0; // kg: carried load, total weight or axle group load
    Achslasten::Groesse gruppe = Achslasten::Groesse::vorne;

    static Verstoss ausserhalb(std::int64_t i) { return {Art::ausserhalb, i}; }
    static Verstoss ueberschneidung(std::int64_t i, std::int64_t j) { return {Art::ueberschneidung, i, j}; }
    static Verstoss ueberschneidetHindernis(std::int64_t i, std::int64_t k) {
        return {Art::ueberschneidetHindernis, i, k};
    }
    static Verstoss ausrichtung(std::int64_t i) { return {Art::ausrichtung, i}; }
    static Verstoss auflage(std::int64_t i) { return {Art::auflage, i}; }
    static Verstoss aufNichtStapelbar(std::int64_t i, std::int64_t j) {
        return {Art::aufNichtStapelbar, i, j};
    }
    static Verstoss auflast(std::int64_t i, double last) { return {Art::auflast, i, 0, last}; }
    static Verstoss nutzlast(double w) { return {Art::nutzlast, 0, 0, w}; }
    static Verstoss nurBoden(std::int64_t i) { return {Art::nurBoden, i}; }
    static Verstoss tuer(std::int64_t i) { return {Art::tuer, i}; }
    static Verstoss versperrt(std::int64_t i, std::int64_t j) { return {Art::versperrt, i, j}; }
    static Verstoss nichtLadbar(std::int64_t i, std::int64_t j) { return {Art::nichtLadbar, i, j}; }
    static Verstoss achslast(Achslasten::Groesse g, double last) { return {Art::achslast, 0, 0, last, g}; }

    // Short German developer text with box numbers as stored (from 0).
    std::string description() const;

    bool operator==(const Verstoss&) const = default;
};
template <> struct EnumNamen<Verstoss::Art> {
    static constexpr std::array<std::string_view, 13> namen{
        "ausserhalb",  "ueberschneidung", "ueberschneidetHindernis",
        "ausrichtung", "auflage",         "aufNichtStapelbar",
        "auflast",     "nutzlast",        "nurBoden",
        "tuer",        "versperrt",       "nichtLadbar",
        "achslast"};
};

} // namespace TovaroKern
