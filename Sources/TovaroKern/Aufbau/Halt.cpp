#include "TovaroKern/Aufbau/Halt.hpp"

#include <chrono>

namespace TovaroKern {

void Abbruch::ausloesen() {
    an.store(true, std::memory_order_relaxed);
}

std::uint64_t Halt::uhr() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return ns > 0 ? static_cast<std::uint64_t>(ns) : 0;
}

} // namespace TovaroKern
