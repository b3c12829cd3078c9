#pragma once

// Checked access by an index that comes from a document or a result: the views never trust such an index.

#include <cstdint>
#include <vector>

namespace TovaroApp {

// The entry at `i`, or null when `i` lies outside the list.
template <class T> const T* eintragAn(const std::vector<T>& liste, std::int64_t i) {
    return i >= 0 && static_cast<std::uint64_t>(i) < liste.size() ? &liste[static_cast<std::size_t>(i)]
                                                                  : nullptr;
}

} // namespace TovaroApp
