#include "TovaroKern/Suche/Zug.hpp"

#include <iterator>
#include <utility>

namespace TovaroKern::Annealing {

namespace {

// Moves positions [von, bis) of the list to position `nach` of what remains.
template <class T>
void verschiebeBlock(std::vector<T>& liste, std::size_t von, std::size_t bis, std::size_t nach) {
    std::vector<T> block(std::make_move_iterator(liste.begin() + static_cast<std::ptrdiff_t>(von)),
                         std::make_move_iterator(liste.begin() + static_cast<std::ptrdiff_t>(bis)));
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(von),
                liste.begin() + static_cast<std::ptrdiff_t>(bis));
    liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(nach), std::make_move_iterator(block.begin()),
                 std::make_move_iterator(block.end()));
}

} // namespace

// The draws happen in a fixed order (first draw picks the move kind) so that a run with an iteration count
// repeats exactly.
Loesung zug(const Loesung& loesung, SplitMix64& zufall) {
    Loesung neu = loesung;
    const std::uint64_t r = zufall.next();
    const std::int64_t n = static_cast<std::int64_t>(neu.reihenfolge.size());
    if (n == 0) {
        neu.setzregel = static_cast<std::int64_t>(r % 3);
        return neu;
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
    return neu;
}

} // namespace TovaroKern::Annealing
