#pragma once

// What the pages of the PDF load plan hold, before anything is drawn: per load of the stored result an
// overview page and loading-order pages of 40 lines. Kept apart from the drawing so that the content can be
// followed without a PDF.
//
// The stored result comes from a document, which a user may have edited by hand: a load whose vehicle index
// lies outside the vehicle list is left out (its page could name no vehicle, and its key figures need one),
// and a placement whose type index lies outside the type list is listed with "?" and left out of the key
// figures and the picture.

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace TovaroApp::Ladeplan {

inline constexpr int zeilenJeSeite = 40;

struct Uebersicht {
    QString titel;
    QString kennzahlen;
    QString datum;
    std::optional<QString> achsen; // only for a vehicle with axle data
    // What the picture shows: the vehicle and the placements whose type is known.
    TovaroKern::Ladung ladung;
    TovaroKern::Fahrzeug fahrzeug;
};

struct Liste {
    QString titel;
    QStringList zeilen;
};

using Seite = std::variant<Uebersicht, Liste>;

// The pages of the project's stored result in print order; empty when there is no stored result or none of
// its loads can be printed. `datum` is the date text of the whole document, `datei` the open document's file.
std::vector<Seite> seiten(const TovaroKern::Projekt& projekt, Masseinheit einheit, const QString& datum,
                          const std::optional<QString>& datei);

} // namespace TovaroApp::Ladeplan
