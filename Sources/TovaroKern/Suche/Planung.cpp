#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern {

void Abbruch::ausloesen() {
    const std::lock_guard<std::mutex> lock(sperre);
    an = true;
}

bool Abbruch::ausgeloest() const {
    const std::lock_guard<std::mutex> lock(sperre);
    return an;
}

} // namespace TovaroKern
