/*
 * Sets the cancel flag, reads the monotonic clock and does the periodic check behind
 * Halt::erreicht.
 */
#include "TovaroKern/Aufbau/Halt.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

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

bool Halt::pruefe() {
    std::uint64_t schritt = mitFrist_ ? uhrTakt : std::numeric_limits<std::uint64_t>::max();
    if (restFragen_) {
        if (*restFragen_ == 0)
            return true;
        // The step never exceeds the questions left: with a deadline and 20 questions allowed, the
        // steps are 16 and then 4, so question 21 finds none left and stops.
        schritt = std::min(schritt, *restFragen_);
    }
    if (mitFrist_ && uhr() >= frist_)
        return true;
    if (restFragen_)
        *restFragen_ -= schritt;
    bisZurPruefung_ = schritt - 1; // this question is one of the step
    return false;
}

} // namespace TovaroKern
