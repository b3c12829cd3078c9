#pragma once

// One relaxation of a planning request that the what-is-missing analysis found to save vehicles.

#include "TovaroKern/Modell/Enum.hpp"

#include <cstdint>
#include <optional>

namespace TovaroKern {

struct Lockerung {
    enum class Art {
        stapelbar, // the type becomes stackable
        drehen,    // the type may be turned freely
        auflage,   // the minimum support share is lowered to 0.7
    };

    std::optional<std::int64_t> typ; // index into the request's types; none for the support share
    Art art = Art::stapelbar;
    std::int64_t fahrzeuge = 0; // loads of the plan with this relaxation

    bool operator==(const Lockerung&) const = default;
};
template <> struct EnumNamen<Lockerung::Art> {
    static constexpr std::array<std::string_view, 3> namen{"stapelbar", "drehen", "auflage"};
};

} // namespace TovaroKern
