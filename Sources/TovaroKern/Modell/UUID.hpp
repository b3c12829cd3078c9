#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TovaroKern {

// Identity of package types and vehicles: 16 bytes, written in the canonical 36-character form in upper case,
// read in either case.
struct UUID {
    std::array<std::uint8_t, 16> bytes{};

    // A fresh random (version 4) UUID.
    static UUID zufaellig();
    // A name-based (version 5, SHA-1) UUID: the same namespace and name always give the same id.
    static UUID namensbasiert(const UUID& namensraum, std::string_view name);
    // The canonical text, e.g. "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    std::string text() const;
    // Reads the canonical 36-character form (8-4-4-4-12 hexadecimal digits, either case); anything else:
    // none.
    static std::optional<UUID> aus(std::string_view text);

    auto operator<=>(const UUID&) const = default;
};

} // namespace TovaroKern
