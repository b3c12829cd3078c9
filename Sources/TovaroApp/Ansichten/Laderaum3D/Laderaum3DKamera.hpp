#pragma once

// The orthographic camera of a 3D picture as plain values and the geometry around it: the position of each
// preset, the scale that fits load space and model into the view, the slow swing, free orbit, pan and zoom,
// and the ray under a pointer with the box it hits first. The scene builder keeps one `Kamera` and the 3D
// view draws from it, so a click is tested against exactly what is shown.

#include "TovaroApp/Ansichten/Fahrzeugmodell/Fahrzeugmodell.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DSzene.hpp"
#include "TovaroApp/Arbeitsstand/Blick.hpp"

#include <QPointF>
#include <QQuaternion>
#include <QSizeF>
#include <QVector3D>

#include <optional>
#include <vector>

namespace TovaroApp::Laderaum3DKamera {

struct Kamera {
    QVector3D position;
    QVector3D mitte; // the point looked at
    QVector3D oben;  // up vector
    // Half the visible extent along the view's shorter side, metres.
    double skala = 1;
    // How many pixels below the view's centre the point looked at appears: half the strip that the fitting
    // keeps free at the top of the view (a toolbar), so the picture is centred in the rest.
    double versatz = 0;
    bool operator==(const Kamera&) const = default;
};

// The camera of a preset for a load space of L × B metres (from `fahrzeug`) and the drawn model's frame:
// where it stands, what it looks at and which way is up. Its scale is fitted to the view by `eingepasst`.
Kamera setzeKamera(Blick blick, const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen);
// Half the diagonal of the box holding load space and model, metres.
double halbeDiagonale(const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen);

// A box along the scene's axes: its centre and half its extents, metres.
struct Kasten {
    QVector3D mitte, halb;
    bool operator==(const Kasten&) const = default;
    // Its eight corners.
    std::vector<QVector3D> ecken() const;
};
// The box that holds everything drawn of a picture's scenery: the load space with the model's frame, and
// every part of the room and the model (the model's ground shadow reaches beyond its frame).
Kasten umfang(const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen,
              const std::vector<Szenenteil>& raum, const std::vector<Szenenteil>& modell);

// The camera fitted to a view of `ansicht` logical pixels whose top strip of `obenFrei` pixels (at most half
// the view) the picture leaves free: from the camera's direction, looking at the centre of `kasten`, at the
// scale at which that box as the camera sees it fills the rest of the view along its width or its height
// with 2 % to spare, centred there. With `schwenk` the box stays inside all through the swing. A box without
// extent keeps a scale of 1 m.
Kamera eingepasst(const Kamera& kamera, const Kasten& kasten, QSizeF ansicht, double obenFrei, bool schwenk);

// Pixels per metre for a view of `ansicht` logical pixels (each side taken as at least 1).
double vergroesserung(const Kamera& kamera, QSizeF ansicht);
// Where the camera node stands for a view of `ansicht`: its position moved along its up axis so that the
// point looked at appears `versatz` pixels below the view's centre.
QVector3D augpunkt(const Kamera& kamera, QSizeF ansicht);
// The camera node's orientation: its -Z axis looks at `mitte`, its +Y axis leans towards `oben`.
QQuaternion drehung(const Kamera& kamera);
// The far clipping distance: 200 m, or more where load space and model reach farther (a 100 m load space).
double fern(const Kamera& kamera, double halbeDiagonale);
inline constexpr double nah = 0.01;

// The swing `sekunden` after it started at `start`: ±0.35 rad with a period of 24 s about the vertical
// through the point looked at, at the starting height, always upright.
Kamera geschwenkt(const Kamera& start, double sekunden);
// Free orbit by a pointer movement of (dx, dy) pixels: turning about the vertical through the point looked
// at, and tilting; dragging down looks more from above.
Kamera gedreht(const Kamera& kamera, double dx, double dy);
// Pan by (dx, dy) pixels: the picture follows the pointer.
Kamera verschoben(const Kamera& kamera, QSizeF ansicht, double dx, double dy);
// Zoom: a factor above 1 enlarges the picture.
Kamera gezoomt(const Kamera& kamera, double faktor);

struct Strahl {
    QVector3D ursprung;
    QVector3D richtung;
};
// The ray through a point of the view (logical pixels from the top-left corner).
Strahl strahl(const Kamera& kamera, QSizeF ansicht, QPointF punkt);
// Where a scene point appears in the view.
QPointF projiziere(const Kamera& kamera, QSizeF ansicht, QVector3D punkt);
// The nearest box with an index below `sichtbar` that the ray enters in front of the camera; none on a miss.
std::optional<std::int64_t> treffer(const Strahl& strahl, const std::vector<Laderaum3DSzene::Kiste>& kisten,
                                    std::int64_t sichtbar);

} // namespace TovaroApp::Laderaum3DKamera
