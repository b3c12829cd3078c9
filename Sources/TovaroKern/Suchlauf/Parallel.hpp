#pragma once

// The planner's parallel loop: a pool of threads of its own over a range of indices. The calling thread only
// waits.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace TovaroKern::Planer {

// Runs arbeit(i) for every i in 0 ..< anzahl on min(anzahl, faeden) worker threads (faeden 0: one per
// processor) and returns when all have returned. Each index runs exactly once; which thread takes it is left
// to timing, so arbeit must not depend on that. The first exception thrown by arbeit is rethrown here after
// every worker has stopped; indices not yet taken are then skipped.
void parallel(std::int64_t anzahl, std::size_t faeden, const std::function<void(std::int64_t)>& arbeit);

// The pool size for `faeden` 0: the processors the platform reports, at least 1.
std::size_t prozessoren();

} // namespace TovaroKern::Planer
