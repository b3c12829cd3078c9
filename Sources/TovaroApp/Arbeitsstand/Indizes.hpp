#pragma once

// Index checks for what the workspace reads from a result by index. The stored result keeps its indices
// inside the project's lists, but the shown result may be a progress snapshot or a naive plan of older lists,
// a document may have been edited by hand, and the engine's functions trust the indices they are given: every
// lookup goes through these.

#include "TovaroKern/TovaroKern.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace TovaroApp::Indizes {

// The element at `i`; null outside the list.
template <class T> const T* an(const std::vector<T>& liste, std::int64_t i) {
    return i >= 0 && static_cast<std::uint64_t>(i) < liste.size() ? &liste[static_cast<std::size_t>(i)]
                                                                  : nullptr;
}

// Whether every placement names a type index below `typen`.
inline bool typenPassen(const std::vector<TovaroKern::Platzierung>& platzierungen, std::size_t typen) {
    return std::all_of(platzierungen.begin(), platzierungen.end(), [typen](const auto& p) {
        return p.stueck.typ >= 0 && static_cast<std::uint64_t>(p.stueck.typ) < typen;
    });
}

} // namespace TovaroApp::Indizes
