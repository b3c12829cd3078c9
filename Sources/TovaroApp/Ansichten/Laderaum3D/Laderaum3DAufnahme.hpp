#pragma once

// Off-screen pictures of 3D descriptions, for the PDF load plan: the same view (LadeAnsicht.qml) drawn into
// an OpenGL texture through QQuickRenderControl, on a white background, with the view's 4× multisampling.
//
// Usage:
//     Laderaum3DAufnahme aufnahme;                     // once per export: sets up the graphics device
//     if (!aufnahme.bereit()) { /* no graphics device: the page goes without its picture */ }
//     for (...) {
//         Laderaum3D bild = Laderaum3D::fuerLadeplan(stand, ladung, fahrzeug);
//         if (std::optional<QImage> b = aufnahme.aufnehmen(bild, QSize(1540, 860)))
//             maler.drawImage(QRectF(36, 96, 770, 430), *b);
//     }
//
// Main thread only, with a QGuiApplication. The camera preset, its counter and the swing are taken from the
// description. A picture is never handed back blank: when nothing was drawn the answer is none.

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

namespace TovaroApp {

class Laderaum3DAufnahme {
  public:
    Laderaum3DAufnahme();
    ~Laderaum3DAufnahme();
    Laderaum3DAufnahme(const Laderaum3DAufnahme&) = delete;
    Laderaum3DAufnahme& operator=(const Laderaum3DAufnahme&) = delete;

    // Whether a graphics device is there to draw with.
    bool bereit() const;
    // The picture of `bild` at `groesse` pixels; none without a graphics device, for an empty size, or when
    // the drawing failed.
    std::optional<QImage> aufnehmen(const Laderaum3D& bild, QSize groesse);

  private:
    struct Geraet;
    std::unique_ptr<Geraet> geraet_;
};

} // namespace TovaroApp
