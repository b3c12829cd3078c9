/*
 * Keeps a load description in step with a workspace and builds it no earlier than it is read.
 * Signals connected by verbinde lead to veraltet, which marks the cached description stale and
 * queues one bildGeaendert; the next call of bild then builds anew through the subclass's baue. A
 * subclass must therefore connect each signal whose data its baue reads.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DQuellen.hpp"

namespace TovaroApp {

void Laderaum3DQuelle::setzeStand(Arbeitsstand* stand) {
    if (stand == stand_)
        return;
    // Without this the old workspace would go on marking the description stale.
    if (stand_)
        disconnect(stand_, nullptr, this, nullptr);
    stand_ = stand;
    if (stand_) {
        verbinde(*stand_);
        // The QPointer is already null when destroyed is emitted, so the next read gives the empty
        // description.
        connect(stand_, &QObject::destroyed, this, &Laderaum3DQuelle::veraltet);
    }
    emit standGeaendert();
    veraltet();
}

const Laderaum3D& Laderaum3DQuelle::bild() const {
    if (veraltet_) {
        bild_ = stand_ ? baue(*stand_) : Laderaum3D{};
        veraltet_ = false;
    }
    return bild_;
}

void Laderaum3DQuelle::veraltet() {
    veraltet_ = true;
    if (gemeldet_)
        return;
    gemeldet_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the emit, so that a change made by a receiver queues an announcement
            // of its own.
            gemeldet_ = false;
            emit bildGeaendert();
        },
        Qt::QueuedConnection);
}

Laderaum3D LadeBild::baue(const Arbeitsstand& stand) const {
    return Laderaum3D::ausArbeitsstand(stand);
}

void LadeBild::verbinde(Arbeitsstand& stand) {
    // The derived figures it reads (vehicle, shown load, its types, the pieces with violations) announce
    // themselves together; the view fields it reads each have their own signal, and the allowance is part of
    // the project.
    for (const auto signal : {&Arbeitsstand::abgeleitetGeaendert, &Arbeitsstand::blickGeaendert,
                              &Arbeitsstand::blickZaehlerGeaendert, &Arbeitsstand::sichtbarGeaendert,
                              &Arbeitsstand::farbmodusGeaendert, &Arbeitsstand::gewaehlteKisteGeaendert,
                              &Arbeitsstand::schwenkenGeaendert, &Arbeitsstand::projektGeaendert})
        connect(&stand, signal, this, &LadeBild::veraltet);
}

void PalettenBild::setzeAuswahl(int auswahl) {
    if (auswahl == auswahl_)
        return;
    auswahl_ = auswahl;
    emit auswahlGeaendert();
    veraltet();
}

Laderaum3D PalettenBild::baue(const Arbeitsstand& stand) const {
    const auto& palette = stand.gezeigtePalette();
    if (!palette)
        return {};
    // Any negative selection counts as none, not only -1.
    return Laderaum3D::fuerPalette(*palette, stand.projekt().typen,
                                   auswahl_ >= 0 ? std::optional<std::int64_t>(auswahl_) : std::nullopt);
}

void PalettenBild::verbinde(Arbeitsstand& stand) {
    connect(&stand, &Arbeitsstand::gezeigtePaletteGeaendert, this, &PalettenBild::veraltet);
    // Needed because baue also reads the project's types.
    connect(&stand, &Arbeitsstand::projektGeaendert, this, &PalettenBild::veraltet);
}

} // namespace TovaroApp
