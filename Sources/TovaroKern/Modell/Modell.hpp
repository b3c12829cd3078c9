#pragma once

// The load model: goods (package types, pieces, orientations), vehicles with their axles, loading rules, and
// the records a load is made of. Plain values; the engine reads them from many threads at once without locks.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Grenzen.hpp"
#include "TovaroKern/Modell/UUID.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TovaroKern {

// Turning freedom of a package type.
enum class Drehung { keine, hochachse, alle };
template <> struct EnumNamen<Drehung> {
    static constexpr std::array<std::string_view, 3> namen{"keine", "hochachse", "alle"};
};

// Extents of one orientation along x, y and z, mm; ordered lexicographically by dx, dy, dz.
struct Masse {
    std::int64_t dx = 0, dy = 0, dz = 0;
    auto operator<=>(const Masse&) const = default;
};

// An axis-parallel box occupying the half-open intervals [x, x+dx) × [y, y+dy) × [z, z+dz), mm.
struct Quader {
    std::int64_t x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
    std::int64_t volumen() const { return dx * dy * dz; }
    bool operator==(const Quader&) const = default;
};

// One piece: the index of its type in the type list the surrounding data refers to, and its 0-based number
// within that type.
struct Stueck {
    std::int64_t typ = 0;
    std::int64_t nr = 0;
    auto operator<=>(const Stueck&) const = default;
};

struct Pakettyp {
    UUID id;
    std::string name;
    std::int64_t laenge = 0, breite = 0, hoehe = 0; // mm
    double gewicht = 0;                             // kg per piece
    std::int64_t anzahl = 0;                        // below 1: no pieces
    Drehung drehung = Drehung::keine;
    bool stapelbar = false;
    std::optional<double> maxAuflast; // kg that may rest on one piece; none: no such limit
    bool nurBoden = false;
    std::int64_t abladestelle = 1; // 1 is unloaded first
    bool palettieren = false;
    std::optional<std::string> farbe;

    // laenge × breite × hoehe without allowance, mm³.
    std::int64_t volumen() const { return laenge * breite * hoehe; }
    // The allowed orientations with the allowance on length and width, without duplicates, ascending. An
    // orientation index anywhere in the engine is a position in this list.
    std::vector<Masse> ausrichtungen(std::int64_t zugabe) const;
    // The true size of a piece inside its placed box (the box carries the allowance on two axes).
    Masse echteMasse(const Quader& box, std::int64_t zugabe) const;

    bool operator==(const Pakettyp&) const = default;
};

// Every piece of every type, in type order.
std::vector<Stueck> alleStuecke(const std::vector<Pakettyp>& typen);

// The pieces in loading priority (later stops first when stops count, stackable before non-stackable, larger
// volume, heavier, then type index and number); a stable sort that fully determines the order.
std::vector<Stueck> standardReihenfolge(std::vector<Stueck> stuecke, const std::vector<Pakettyp>& typen,
                                        bool abladestellen);

// How a vehicle is loaded.
enum class Zugang { hinten, seite, beide };
template <> struct EnumNamen<Zugang> {
    static constexpr std::array<std::string_view, 3> namen{"hinten", "seite", "beide"};
};

// Axle configuration of a vehicle. Positions are x in mm in the load space's frame (front axle ahead of the
// load space: negative).
struct Achsen {
    enum class Art { motorwagen, sattelzug };

    // One load limit from two optional sources; the smaller present one applies.
    struct Grenze {
        std::optional<double> technisch;
        std::optional<double> gesetzlich;
        std::optional<double> wirksam() const;
        bool operator==(const Grenze&) const = default;
    };

    Art art = Art::motorwagen;
    std::int64_t vorderachse = 0;
    std::int64_t hinterachse = 0;
    std::int64_t koenigszapfen = 0;
    std::int64_t aggregat = 0;
    std::int64_t radstand = 0;
    std::int64_t sattelvormass = 0;
    double leerVorne = 0;
    double leerHinten = 0;
    double leerZapfen = 0;
    double leerAggregat = 0;
    std::int64_t achsenHinten = 1;
    std::int64_t achsenAggregat = 3;
    Grenze grenzeVorne;
    Grenze grenzeHinten;
    Grenze grenzeAggregat;
    Grenze grenzeSattellast;
    Grenze grenzeGesamt;
    std::optional<double> mindestAnteilAntrieb;
    std::optional<double> mindestAnteilLenkachse;
    std::optional<bool> kombinierterVerkehr;
    std::optional<bool> luftfederung;
    std::optional<std::int64_t> achsabstand;
    std::optional<double> toleranzAchslast;

    // An empty configuration of the given layout.
    explicit Achsen(Art a = Art::motorwagen) : art(a) {}
    bool operator==(const Achsen&) const = default;
};
template <> struct EnumNamen<Achsen::Art> {
    static constexpr std::array<std::string_view, 2> namen{"motorwagen", "sattelzug"};
};

struct Fahrzeug {
    UUID id;
    std::string name;
    std::int64_t laenge = 0, breite = 0, hoehe = 0; // inner load space, mm
    double nutzlast = 0;                            // payload, kg
    std::optional<std::int64_t> tuerBreite;
    std::optional<std::int64_t> tuerHoehe;
    Zugang zugang = Zugang::hinten;
    std::vector<Quader> hindernisse;
    std::optional<Achsen> achsen;
    std::optional<std::int64_t> anzahlVerfuegbar; // none: no limit
    std::optional<double> kostenJeFahrt;          // none: counts as 1
    std::optional<double> massgebendesGewicht;
    std::optional<std::string> aufbau;
    std::optional<std::string> quelle;

    std::int64_t volumen() const { return laenge * breite * hoehe; }
    double kosten() const { return kostenJeFahrt.value_or(1.0); }
    bool operator==(const Fahrzeug&) const = default;
};

// How the loads are spread over the vehicles.
enum class Verteilung { ersteVoll, gleichmaessig };
template <> struct EnumNamen<Verteilung> {
    static constexpr std::array<std::string_view, 2> namen{"ersteVoll", "gleichmaessig"};
};

struct Regeln {
    double mindestAuflage = 0;
    bool abladestellenBeachten = false;
    bool ladbareReihenfolge = false;
    std::int64_t zugabe = 0;
    Verteilung verteilung = Verteilung::ersteVoll;
    bool operator==(const Regeln&) const = default;
};

// One placed piece; its box includes the allowance on the axes that carry the piece's length and width.
struct Platzierung {
    Stueck stueck;
    Quader quader;
    bool operator==(const Platzierung&) const = default;
};

// The load of one vehicle, placements in loading order.
struct Ladung {
    std::int64_t fahrzeug = 0;
    std::vector<Platzierung> platzierungen;
    std::optional<std::int64_t> setzregel;
    bool operator==(const Ladung&) const = default;
};

// Why a piece stayed behind.
enum class Grund { zuGross, zuSchwer, passtNichtDurchTuer, nurBodenZuGross, keinFahrzeugMehr, regeln };
template <> struct EnumNamen<Grund> {
    static constexpr std::array<std::string_view, 6> namen{
        "zuGross", "zuSchwer", "passtNichtDurchTuer", "nurBodenZuGross", "keinFahrzeugMehr", "regeln"};
};

struct NichtLadbar {
    Stueck stueck;
    Grund grund = Grund::regeln;
    bool operator==(const NichtLadbar&) const = default;
};

} // namespace TovaroKern
