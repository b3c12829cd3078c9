/*
 * Swaps the workspace a text object listens to: the old connections to this object go first, then
 * the new one is stored, announced and read for the texts.
 */
#include "TovaroApp/Ansichten/Seitenleiste/StandLeser.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

namespace TovaroApp {

QObject* StandLeser::stand() const {
    return stand_;
}

void StandLeser::setzeStand(QObject* stand) {
    auto* neu = qobject_cast<Arbeitsstand*>(stand);
    if (neu == stand_)
        return;
    if (stand_)
        disconnect(stand_, nullptr, this, nullptr);
    stand_ = neu;
    if (stand_)
        connect(stand_, &Arbeitsstand::abgeleitetGeaendert, this, &StandLeser::aktualisieren);
    emit standGeaendert();
    aktualisieren();
}

} // namespace TovaroApp
