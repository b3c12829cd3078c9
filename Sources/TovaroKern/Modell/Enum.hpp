#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace TovaroKern {

// The text form of a simple enumeration is its case name. Each enumeration specialises EnumNamen with its
// case names in declaration order; the enumerators must be numbered 0, 1, 2, ... (the default).
template <class E> struct EnumNamen;

template <class E> constexpr std::string_view name(E e) {
    return EnumNamen<E>::namen[static_cast<std::size_t>(e)];
}

template <class E> constexpr std::optional<E> ausName(std::string_view text) {
    const auto& namen = EnumNamen<E>::namen;
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == text)
            return static_cast<E>(i);
    return std::nullopt;
}

// All cases in declaration order (the order in which pickers list them).
template <class E> constexpr auto alleFaelle() {
    constexpr std::size_t n = EnumNamen<E>::namen.size();
    std::array<E, n> faelle{};
    for (std::size_t i = 0; i < n; ++i)
        faelle[i] = static_cast<E>(i);
    return faelle;
}

} // namespace TovaroKern
