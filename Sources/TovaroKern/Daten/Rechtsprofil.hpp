#pragma once

// The Swiss legal weight limits (read from the shipped data file "Rechtsprofil-CH") and the heavy-vehicle fee
// (LSVA) settings of a project. Only values taken from the wording of the law (`wortlaut`) ever enter a
// computation; values of the other statuses are shown but count as missing.

#include "TovaroKern/Modell/Enum.hpp"
#include "TovaroKern/Modell/Modell.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TovaroKern {

struct Rechtsprofil {
    // How a legal value was obtained.
    enum class Status { wortlaut, zweitquelle, offen };

    // One legal value under its lookup key.
    struct Wert {
        std::string schluessel; // e.g. "achse.einzel"
        std::string titel;
        std::optional<double> wert;
        std::string einheit;
        std::string quelle;
        std::optional<std::string> url;
        std::optional<std::string> gelesen;
        Status status = Status::offen;

        // Values are identified by their key.
        const std::string& id() const { return schluessel; }
        // The value when it comes from the wording of the law, else none.
        std::optional<double> geprueft() const { return status == Status::wortlaut ? wert : std::nullopt; }
        bool operator==(const Wert&) const = default;
    };

    std::int64_t version = 1; // the profile's own version; not evaluated
    std::string land;
    std::string stand;
    std::string hinweis;
    std::vector<Wert> werte; // file order

    // Decodes the data file; throws JsonFehler when it is not a profile.
    static Rechtsprofil lesen(std::string_view daten);

    // The first value with exactly this key, or none.
    const Wert* wert(std::string_view schluessel) const;
    // The usable value of a key: present, with a number, and of status `wortlaut`.
    std::optional<double> geprueft(std::string_view schluessel) const;

    // The legal limit of one axle group in kg: `achsen` axles `abstand` mm apart.
    std::optional<double> achsgruppe(std::int64_t achsen, std::int64_t abstand, bool anhaenger,
                                     bool angetrieben, bool luftfederung) const;
    // A copy of `achsen` with the legal limits and shares of this profile; a missing or unusable value clears
    // the field. `kombinierterVerkehr` only chooses the total limit of an articulated vehicle.
    Achsen uebernehmen(const Achsen& achsen, bool kombinierterVerkehr) const;

    bool operator==(const Rechtsprofil&) const = default;
};

template <> struct EnumNamen<Rechtsprofil::Status> {
    static constexpr std::array<std::string_view, 3> namen{"wortlaut", "zweitquelle", "offen"};
};

// Heavy-vehicle fee settings of a project. The default values are the settings that stand in while a project
// holds none.
struct LSVA {
    double kilometer = 0;                         // km driven in Switzerland
    std::int64_t kategorie = 3;                   // fee category, from 1
    std::vector<double> tarife{3.26, 2.82, 2.39}; // Rappen per tonne-kilometre; entry 1 is category 1

    // The tariff of the chosen category; 0 for a category outside the list.
    double tarif() const;
    // The fee of one trip in francs for the weight that counts, capped at `hoechstens` kg.
    double abgabe(double massgebendesGewicht, double hoechstens) const;

    bool operator==(const LSVA&) const = default;
};

} // namespace TovaroKern
