#pragma once

// One drawn part of a 3D picture's fixed scenery (floor, walls, obstacles, vehicle or pallet model): a box or
// a cylinder with a plain colour material, in scene metres. The room and the models are built as flat lists
// of these values without any toolkit object, so they can be checked without a graphics device; the 3D view
// draws each part as one model.
//
// Scene axes: X along the load length (core x), Y up (core z), Z across (core y); one unit is one metre.

#include <QColor>
#include <QVector3D>

#include <optional>
#include <vector>

namespace TovaroApp {

struct Szenenteil {
    enum class Form { quader, zylinder };
    // Lambert (matt), Blinn with a white highlight (glaenzend), or unlit (flach).
    enum class Licht { matt, glaenzend, flach };

    Form form = Form::quader;
    QVector3D mitte;
    // Extents along X, Y and Z before turning; a cylinder stands along Y with its diameter in X and Z.
    QVector3D groesse;
    // Euler angles in degrees.
    QVector3D drehung;
    QColor farbe;
    Licht licht = Licht::matt;
    float deckkraft = 1;
    QColor leuchten = Qt::black;
    bool beidseitig = false;

    bool operator==(const Szenenteil&) const = default;
};

namespace Teile {

// A box with the faces x a..b, y c..d, z e..f; none when an extent is not positive (a degenerate size from a
// document draws nothing instead of a box turned inside out).
std::optional<Szenenteil> quader(double x0, double x1, double y0, double y1, double z0, double z1,
                                 QColor farbe, Szenenteil::Licht licht = Szenenteil::Licht::matt);
// Appends the box when it has a size.
void dazu(std::vector<Szenenteil>& teile, std::optional<Szenenteil> teil);

} // namespace Teile

} // namespace TovaroApp
