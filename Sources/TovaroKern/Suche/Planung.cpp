/*
 * Sets and reads the cancel flag; nothing here clears it.
 */
#include "TovaroKern/Suche/Planung.hpp"

namespace TovaroKern {

void Abbruch::ausloesen() {
    an.store(true);
}

bool Abbruch::ausgeloest() const {
    return an.load();
}

} // namespace TovaroKern
