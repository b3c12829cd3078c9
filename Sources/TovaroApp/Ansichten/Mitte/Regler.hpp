#pragma once

// The loading-order stepper of the centre pane: how many placements the shown load has and how many of them
// are shown, which of its controls can be used, and which value of `sichtbar` each control writes. The
// values are whole numbers throughout, so "all" (the largest integer) never passes through a floating-point
// number, and every write is bounded by the load shown at the moment of the write: a slider or button that
// still shows an older, longer load cannot set more pieces than the load now has.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstdint>

namespace TovaroApp::Mitte {

struct Regler {
    std::int64_t anzahl = 0;  // placements of the shown load; 0 without one
    std::int64_t gezeigt = 0; // the smaller of anzahl and sichtbar

    // `anzahl` placements (0: no load shown); `sichtbar` below 0 counts as 0.
    static Regler aus(std::int64_t anzahl, std::int64_t sichtbar);
    // `ladung` may be null (no load shown).
    static Regler aus(const TovaroKern::Ladung* ladung, std::int64_t sichtbar);
    static Regler aus(const Arbeitsstand& stand);

    bool zurueckAn() const { return anzahl > 0 && gezeigt > 0; }
    bool vorAn() const { return anzahl > 0 && gezeigt < anzahl; }
    bool schiebenAn() const { return anzahl > 0; }
    // Re-planning needs a step inside the load and is refused in comparison mode and during a run.
    bool neuAbHierAn(bool vergleich, bool laeuft) const {
        return anzahl > 0 && gezeigt > 0 && gezeigt < anzahl && !vergleich && !laeuft;
    }
    // Every piece is shown, so the centre of gravity is drawn.
    bool alleGezeigt() const { return gezeigt >= anzahl; }

    // The values of `sichtbar` the controls write.
    std::int64_t zurueck() const { return gezeigt > 0 ? gezeigt - 1 : 0; }
    std::int64_t vor() const { return gezeigt < anzahl ? gezeigt + 1 : anzahl; }
    // A slider value rounded half away from zero and kept within 0 … anzahl; a value that is not a number
    // leaves the shown count as it is.
    std::int64_t geschoben(double wert) const;
    // The slider's upper end: the count, and 1 for a load of fewer pieces so the range is never empty.
    std::int64_t ende() const { return anzahl > 1 ? anzahl : 1; }

    // "12 / 40", and its spoken form "12 von 40".
    QString zahl() const;
    QString zahlBeschriftung() const;

    bool operator==(const Regler&) const = default;
};

// The stepper's controls acting on the workspace, each computed from the load shown at the moment of the
// call.
void zurueck(Arbeitsstand& stand);
void vor(Arbeitsstand& stand);
void schieben(Arbeitsstand& stand, double wert);

} // namespace TovaroApp::Mitte
