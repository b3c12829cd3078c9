#pragma once

// Counts reach Qt as int: QML's numbers of rows and steps, the count that picks a text's plural form (%n).
// No load or pallet holds that many pieces, but a count beyond it is shown as the largest, never wrapped.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace TovaroApp {

inline int alsInt(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace TovaroApp
