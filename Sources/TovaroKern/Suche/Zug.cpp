#include "TovaroKern/Suche/Zug.hpp"

#include <algorithm>
#include <utility>

namespace TovaroKern::Annealing {

namespace {

// Moves positions [von, bis) of the list to position `nach` of what remains, in place.
template <class T>
void verschiebeBlock(std::vector<T>& liste, std::size_t von, std::size_t bis, std::size_t nach) {
    const auto anfang = liste.begin();
    const auto d = [&](std::size_t i) { return anfang + static_cast<std::ptrdiff_t>(i); };
    if (nach <= von)
        std::rotate(d(nach), d(von), d(bis));
    else // position `nach` of the rest is position nach + (bis - von) of the whole list
        std::rotate(d(von), d(bis), d(nach + (bis - von)));
}

} // namespace

Loesung zug(const Loesung& loesung, SplitMix64& zufall) {
    Loesung neu = loesung;
    ziehe(neu, zufall);
    return neu;
}

// The draws happen in a fixed order (first draw picks the move kind) so that a run with an iteration count
// repeats exactly.
void ziehe(Loesung& neu, SplitMix64& zufall) {
    const std::uint64_t r = zufall.next();
    const std::int64_t n = static_cast<std::int64_t>(neu.reihenfolge.size());
    if (n == 0) {
        neu.setzregel = static_cast<std::int64_t>(r % 3);
        return;
    }
    const double x = static_cast<double>(r >> 11) * 0x1.0p-53;
    if (x < 0.45) { // swap two positions
        const auto i = static_cast<std::size_t>(zufall.ganz(n));
        const auto j = static_cast<std::size_t>(zufall.ganz(n));
        std::swap(neu.reihenfolge[i], neu.reihenfolge[j]);
        std::swap(neu.ausrichtung[i], neu.ausrichtung[j]);
    } else if (x < 0.70) { // move a block of up to a sixth of the positions; it stops at the end
        const std::int64_t c = zufall.ganz(n);
        const std::int64_t m = n < 6 ? 1 : n / 6;
        const std::int64_t laenge = 1 + zufall.ganz(m);
        const std::int64_t e = std::min(c + laenge, n);
        const std::int64_t t = zufall.ganz(n - (e - c) + 1);
        const auto von = static_cast<std::size_t>(c), bis = static_cast<std::size_t>(e);
        const auto nach = static_cast<std::size_t>(t);
        verschiebeBlock(neu.reihenfolge, von, bis, nach);
        verschiebeBlock(neu.ausrichtung, von, bis, nach);
    } else if (x < 0.90) { // change one orientation
        const auto i = static_cast<std::size_t>(zufall.ganz(n));
        if (zufall.kommazahl() < 0.3)
            neu.ausrichtung[i] = std::nullopt;
        else
            neu.ausrichtung[i] = static_cast<std::int64_t>(zufall.next() % 6);
    } else { // change the placement rule (a fresh draw; may repeat the old one)
        neu.setzregel = static_cast<std::int64_t>(zufall.next() % 3);
    }
}

} // namespace TovaroKern::Annealing
