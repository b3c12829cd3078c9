#pragma once

// Draws the pages of the load plan as a PDF: A4 landscape, 842 × 595 points at 72 dpi without margins, so one
// unit of the painter is one point with the origin at the top left; a text drawn at (x, y) has the top of
// its first line there. Every line starts at x = 36 and ends by x = 806, cut there with "…" when longer; the
// footer sits at y = 571 on every page.

#include "TovaroApp/Ansichten/Ladeplan/LadeplanSeiten.hpp"

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>

class QIODevice;

namespace TovaroApp::Ladeplan {

// Where an overview page draws its picture, in points.
inline constexpr QRectF bildRahmen{36, 96, 770, 430};

// The picture of an overview page; none leaves the page without one.
using Bilder = std::function<std::optional<QImage>(const Uebersicht&)>;

// Writes the pages as a PDF into `ziel` (opened for writing here when it is not open yet); false when the
// device cannot be written or the PDF could not be drawn. No document information is written but what the
// writer always writes.
bool drucken(QIODevice& ziel, const std::vector<Seite>& seiten, const Bilder& bilder);

// Whether an image shows anything: a null image, or one whose pixels all have one colour, does not. Such an
// image is never passed off as a picture.
bool zeigtEtwas(const QImage& bild);

} // namespace TovaroApp::Ladeplan
