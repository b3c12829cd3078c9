#pragma once

// The printable load plan of the stored result: an A4 landscape PDF with, per load, an overview page (key
// figures, axle loads, a 3D picture of the loaded vehicle) followed by its loading-order pages, every page
// with the same safety footer. It always reads the project's stored result, never a progress snapshot or the
// naive comparison plan the views may be showing. Main thread only: the pictures are rendered on it.

#include "TovaroKern/TovaroKern.hpp"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace TovaroApp {

class Arbeitsstand;

namespace Ladeplan {

// The fixed file the export writes into the test folder instead of asking with a panel.
inline constexpr char testDatei[] = "ladeplan.pdf";

// Size of the picture on an overview page: rendered at twice the resolution of the points it fills.
inline constexpr QSize bildPixel{1540, 860};

// Where the 3D pictures of the overview pages come from. One source serves a whole export, so a renderer
// behind it is set up once.
class Bildquelle {
  public:
    virtual ~Bildquelle() = default;
    // The picture of `ladung` in `fahrzeug` at `groesse` pixels; none when there is no graphics device.
    virtual std::optional<QImage> bild(const Arbeitsstand& stand, const TovaroKern::Ladung& ladung,
                                       const TovaroKern::Fahrzeug& fahrzeug, QSize groesse) = 0;
};

// Makes the picture source of one export; an empty function or a null source gives pages without pictures.
using Bildquellen = std::function<std::unique_ptr<Bildquelle>()>;

// Why there is no PDF.
enum class Fehler {
    nichtsZuDrucken, // no stored result, or none of its loads can be printed
    nichtGebaut,     // the PDF could not be drawn
};

// The whole PDF of the stored result, the pictures taken from a source made by `bilder`.
std::variant<QByteArray, Fehler> daten(const Arbeitsstand& stand, const Bildquellen& bilder = {});

// What the export needs of the desktop.
struct Schreibtisch {
    Bildquellen bilder;
    // Opens a written file in its default application; never called in test mode.
    std::function<void(const QString& datei)> oeffnen;
};

// Builds the PDF and writes it to `nach`; without a target to the fixed file of the test folder, or where the
// save panel of the workspace's window says (a cancelled panel ends silently). The file is replaced
// atomically or not at all. Reports through the workspace's message: "Zuerst optimieren." when there is
// nothing to print, "Der Ladeplan lässt sich nicht sichern." when the PDF cannot be built or written, and,
// with a test folder, "Ladeplan gesichert."; without one (and outside test mode) the file is opened instead.
void exportieren(Arbeitsstand& stand, const std::optional<QString>& nach, const Schreibtisch& schreibtisch);

} // namespace Ladeplan

} // namespace TovaroApp
