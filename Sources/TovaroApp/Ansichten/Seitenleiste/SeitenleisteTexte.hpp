#pragma once

// What the sidebar's result groups say about the shown load: the key-figure rows, the selected piece and the
// rule violations, and the load a move button makes. Pure functions over the workspace's values, so the
// texts are tested without a window; the QML only lays them out.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp::Seitenleiste {

// One row of the key-figure group.
struct Kennzahlzeile {
    enum class Stil {
        normal,
        ziffern, // digits of equal width
        klein,   // caption font
        suche,   // caption font, secondary style, no title
    };
    QString titel;   // translated; empty for the search line
    QString text;    // shown as it stands
    QString kennung; // accessibility identifier; empty when the row has none
    Stil stil = Stil::normal;
    bool operator==(const Kennzahlzeile&) const = default;
};

// The rows for the key figures `kz` of the shown load in a load space `breite` mm wide: pieces, volume,
// weight, loading metres, the centre of gravity when the load has one, and the search line when a finished
// run's summary counted at least one variant.
std::vector<Kennzahlzeile> kennzahlZeilen(const TovaroKern::Kennzahlen& kz, std::int64_t breite,
                                          const Anzeige* anzeige, bool laeuft);

// The texts of the selected-piece group.
struct Auswahl {
    QString ueberschrift; // type name and piece number from 1
    QString masse, gewicht, position, ladeschritt, abladestelle;
    bool operator==(const Auswahl&) const = default;
};

// The selected placement `index` of `ladung`; none when nothing is selected, there is no load, the index lies
// outside its placements or the piece names a type outside `typen`.
std::optional<Auswahl> auswahl(const TovaroKern::Ladung* ladung, std::optional<std::int64_t> index,
                               const std::vector<TovaroKern::Pakettyp>& typen, Masseinheit einheit);

// The label of the button that opens a packed pallet of `kartons` cartons.
QString paletteKnopf(std::int64_t kartons);

// The title of the violation group: "Regelverstösse: n".
QString verstoesseTitel(std::size_t anzahl);

// One line per violation for the first eight, then "… n" for the rest.
QStringList verstossZeilen(const std::vector<TovaroKern::Verstoss>& verstoesse);

// A move button's step: millimetres along the three axes, or a turn about the vertical axis.
struct Bewegung {
    std::int64_t dx = 0, dy = 0, dz = 0;
    bool drehen = false;
};

// The load after moving the selected piece, untested; none when nothing is to happen: during a run, in the
// comparison, without a load or without a selected placement inside it.
std::optional<TovaroKern::Ladung> bewegteLadung(bool laeuft, bool vergleich,
                                                std::optional<std::int64_t> kiste,
                                                const TovaroKern::Ladung* ladung, Bewegung bewegung);

} // namespace TovaroApp::Seitenleiste
