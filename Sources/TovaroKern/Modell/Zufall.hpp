#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace TovaroKern {

// The engine's one random generator (the published SplitMix64). Every random choice of a plan comes from one
// of these, seeded from the request, so a search with an iteration count repeats exactly. Never shared
// between threads; a copy continues the same sequence independently.
struct SplitMix64 {
    std::uint64_t zustand = 0;

    std::uint64_t next() {
        zustand += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = zustand;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= result < n; n >= 1.
    std::int64_t ganz(std::int64_t n) {
        return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(n));
    }
    // [0, 1) from the top 53 bits.
    double kommazahl() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // von <= result <= bis; bis >= von. Formed in unsigned arithmetic so a wide range cannot overflow.
    std::int64_t ganz(std::int64_t von, std::int64_t bis) {
        const std::uint64_t spanne = static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von) + 1;
        const std::uint64_t r = next();
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(von) + (spanne == 0 ? r : r % spanne));
    }
    // Fisher–Yates from the top; 0 or 1 elements draw nothing.
    template <class T> void mische(std::vector<T>& liste) {
        for (std::size_t i = liste.size(); i-- > 1;) {
            const std::size_t j = static_cast<std::size_t>(next() % (i + 1));
            if (i != j)
                std::swap(liste[i], liste[j]);
        }
    }

    bool operator==(const SplitMix64&) const = default;
};

} // namespace TovaroKern
