/*
 * Spreads indices over short-lived threads that draw from one shared atomic counter, so a fast
 * worker simply takes more of them. A failure raises a flag that each worker checks before drawing
 * again, and the first exception is kept for the caller.
 */
#include "TovaroKern/Suchlauf/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace TovaroKern::Planer {

std::size_t prozessoren() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

void parallel(std::int64_t anzahl, std::size_t faeden, const std::function<void(std::int64_t)>& arbeit) {
    if (anzahl <= 0)
        return;
    if (faeden == 0)
        faeden = prozessoren();
    const std::size_t n = std::min(static_cast<std::size_t>(anzahl), faeden);

    std::atomic<std::int64_t> naechster{0};
    std::atomic<bool> fehler{false};
    std::exception_ptr erster;
    std::mutex fehlerSperre;
    auto arbeiter = [&] {
        for (;;) {
            if (fehler.load())
                return;
            // Each worker overshoots at most once, so the counter ends no higher than anzahl + n.
            const std::int64_t i = naechster.fetch_add(1);
            if (i >= anzahl)
                return;
            try {
                arbeit(i);
            } catch (...) {
                // Several workers may fail at once; the lock lets only the first store its
                // exception.
                const std::lock_guard<std::mutex> lock(fehlerSperre);
                if (!erster)
                    erster = std::current_exception();
                fehler = true;
            }
        }
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(n);
        for (std::size_t t = 0; t < n; ++t)
            pool.emplace_back(arbeiter);
    } // the jthreads join here
    // Read without the lock, since the joins above order every worker's writes before this.
    if (erster)
        std::rethrow_exception(erster);
}

} // namespace TovaroKern::Planer
