/*
 * Computes an orthographic camera as plain values, keeping no state between calls. `setzeKamera`
 * gives the direction and leaves the scale at its default; `eingepasst` then centres the camera on
 * the box from `umfang` and fits the scale. Swing, orbit, pan and zoom return changed copies.
 * Directions come from `achsen` and pixels per metre from `vergroesserung`, so projection and
 * picking agree. For a click, `strahl` makes the ray that `treffer` tests against the boxes.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKamera.hpp"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace TovaroApp::Laderaum3DKamera {

namespace {

double m(std::int64_t mm) {
    return static_cast<double>(mm) / 1000.0;
}

QVector3D v(double x, double y, double z) {
    return QVector3D(float(x), float(y), float(z));
}

// The camera's own axes: right, up and the viewing direction.
struct Achsen {
    QVector3D rechts, hoch, blick;
};

// `oben` need not be at right angles to the view: the up axis is rebuilt from the other two, which
// are perpendicular unit vectors, so it needs no normalizing.
Achsen achsen(const Kamera& k) {
    QVector3D blick = (k.mitte - k.position).normalized();
    // Position and target in one point give no direction; -Z stands in so that no zero axes spread
    // into the results.
    if (blick.isNull())
        blick = QVector3D(0, 0, -1);
    QVector3D rechts = QVector3D::crossProduct(blick, k.oben).normalized();
    // The helper axis must not run nearly along `blick`, or the product could vanish again: X
    // serves unless the view is mostly along X, then Z.
    if (rechts.isNull()) // up along the viewing direction: any perpendicular will do
        rechts = QVector3D::crossProduct(blick,
                                         std::abs(blick.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 0, 1))
                     .normalized();
    return {rechts, QVector3D::crossProduct(rechts, blick), blick};
}

// The axis passes through the origin, so callers hand in offsets from the target, not scene
// positions. Qt expects degrees.
QVector3D gedrehtUm(QVector3D punkt, QVector3D achse, double winkel) {
    return QQuaternion::fromAxisAndAngle(achse, float(winkel * 180 / std::numbers::pi)).rotatedVector(punkt);
}

// The camera turned by `winkel` about the vertical through the point it looks at, at its height, upright.
Kamera umSenkrechte(const Kamera& start, double winkel) {
    // A positive angle carries +X towards +Z: the offset (3, 4) in x and z turned by 90° becomes
    // (-4, 3).
    const double ox = start.position.x() - start.mitte.x(), oz = start.position.z() - start.mitte.z();
    Kamera k = start;
    k.position = v(start.mitte.x() + ox * std::cos(winkel) - oz * std::sin(winkel), start.position.y(),
                   start.mitte.z() + ox * std::sin(winkel) + oz * std::cos(winkel));
    k.oben = QVector3D(0, 1, 0);
    return k;
}

// The swing's amplitude, radians.
constexpr double schwenkWeite = 0.35;

// Half the extents of a box of half extents `halb` as the camera sees it, along its right and its up axis.
std::pair<double, double> gesehen(const Kamera& k, QVector3D halb) {
    const Achsen a = achsen(k);
    // The farthest corner takes the sign that adds on each axis, hence the absolute values. Halves
    // (6, 1, 2) along (0.8, 0, 0.6) give 4.8 + 0 + 1.2 = 6.
    const auto laenge = [&halb](QVector3D achse) {
        return std::abs(achse.x()) * halb.x() + std::abs(achse.y()) * halb.y() +
               std::abs(achse.z()) * halb.z();
    };
    return {laenge(a.rechts), laenge(a.hoch)};
}

} // namespace

Kamera setzeKamera(Blick blick, const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen) {
    const double L = m(fahrzeug.laenge), B = m(fahrzeug.breite);
    // The width runs from the model's front edge to the load space's end: `xMin` = -2.4 and L =
    // 13.6 give w = 16 and cx = 5.6.
    const double w = L - rahmen.xMin, h = rahmen.yMax - rahmen.yMin;
    const double cx = rahmen.xMin + w / 2, cy = rahmen.yMin + h / 2, cz = B / 2;
    // Without perspective the distance does not change the size of the picture; it only has to
    // keep the camera outside the box.
    const double d = 2 * std::max({w, B, h});
    Kamera k;
    k.mitte = v(cx, cy, cz);
    k.oben = QVector3D(0, 1, 0);
    switch (blick) {
    case Blick::schraeg:
        k.position = v(cx + 0.75 * d, cy + 0.8 * d, cz + 0.9 * d);
        break;
    case Blick::oben:
        // The small offset keeps the view direction from being exactly vertical.
        k.position = v(cx, rahmen.yMax + d, B / 2 + 0.001);
        // +Y runs along the view here and cannot be up. With -X instead, the x = 0 end lies at the
        // top of the picture.
        k.oben = QVector3D(-1, 0, 0);
        break;
    case Blick::seite:
        k.position = v(cx, cy, B + d);
        break;
    case Blick::hinten:
        k.position = v(L + d, cy, B / 2);
        break;
    }
    return k;
}

double halbeDiagonale(const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen) {
    const double w = m(fahrzeug.laenge) - rahmen.xMin, B = m(fahrzeug.breite), h = rahmen.yMax - rahmen.yMin;
    return 0.5 * std::sqrt(w * w + B * B + h * h);
}

std::vector<QVector3D> Kasten::ecken() const {
    std::vector<QVector3D> e;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                e.push_back(mitte + QVector3D(x, y, z) * halb);
    return e;
}

Kasten umfang(const TovaroKern::Fahrzeug& fahrzeug, const Fahrzeugmodell::Rahmen& rahmen,
              const std::vector<Szenenteil>& raum, const std::vector<Szenenteil>& modell) {
    const double L = m(fahrzeug.laenge), B = m(fahrzeug.breite);
    // Ordering each pair keeps the extents from turning negative when the ends are swapped.
    QVector3D tief = v(std::min(rahmen.xMin, L), std::min(rahmen.yMin, rahmen.yMax), std::min(0.0, B));
    QVector3D hoch = v(std::max(rahmen.xMin, L), std::max(rahmen.yMin, rahmen.yMax), std::max(0.0, B));
    for (const auto* teile : {&raum, &modell})
        for (const Szenenteil& t : *teile) {
            const QQuaternion dreh = QQuaternion::fromEulerAngles(t.drehung);
            // Corners are turned around the origin and then moved, so a part turns about its own
            // centre. A 2 × 2 m plate turned by 45° about Y spans about 2.83 m in x and z.
            for (const QVector3D& ecke : Kasten{QVector3D(), t.groesse / 2}.ecken()) {
                const QVector3D p = t.mitte + dreh.rotatedVector(ecke);
                tief = QVector3D(std::min(tief.x(), p.x()), std::min(tief.y(), p.y()),
                                 std::min(tief.z(), p.z()));
                hoch = QVector3D(std::max(hoch.x(), p.x()), std::max(hoch.y(), p.y()),
                                 std::max(hoch.z(), p.z()));
            }
        }
    return {(tief + hoch) / 2, (hoch - tief) / 2};
}

Kamera eingepasst(const Kamera& kamera, const Kasten& box, QSizeF ansicht, double obenFrei, bool schwenk) {
    Kamera k = kamera;
    // The offset to the target is kept, and with it direction and distance.
    k.position = box.mitte + (kamera.position - kamera.mitte);
    k.mitte = box.mitte;

    // The widest the box gets as seen, through the swing in small steps when it runs.
    double halbBreit = 0, halbHoch = 0;
    // 24 steps test 25 angles from -0.35 to 0.35 rad, with i = 12 in the middle. Without the swing
    // there is one pass, which never divides by `schritte`.
    const int schritte = schwenk ? 24 : 0;
    for (int i = 0; i <= schritte; ++i) {
        const Kamera gesehenVon = schwenk ? umSenkrechte(k, schwenkWeite * (2.0 * i / schritte - 1)) : k;
        const auto [breit, hoch] = gesehen(gesehenVon, box.halb);
        halbBreit = std::max(halbBreit, breit);
        halbHoch = std::max(halbHoch, hoch);
    }

    const double breite = std::max(ansicht.width(), 1.0), hoehe = std::max(ansicht.height(), 1.0);
    // Capped at half the height, so the height left for the box stays above zero.
    const double frei = std::clamp(obenFrei, 0.0, hoehe / 2);
    // Pixels per metre at which the box fits the free area exactly.
    double proMeter = std::numeric_limits<double>::infinity();
    if (halbBreit > 0)
        proMeter = std::min(proMeter, breite / (2 * halbBreit));
    if (halbHoch > 0)
        proMeter = std::min(proMeter, (hoehe - frei) / (2 * halbHoch));
    // In a 1000 × 600 view with 40 pixels free, a box seen as 10 × 4 m allows 100 pixels per metre
    // by width and 140 by height. The smaller wins: 1.02 * 300 / 100 = 3.06 m.
    k.skala = std::isfinite(proMeter) && proMeter > 0 ? 1.02 * std::min(breite, hoehe) / 2 / proMeter : 1.0;
    k.versatz = frei / 2;
    return k;
}

double vergroesserung(const Kamera& kamera, QSizeF ansicht) {
    // Undoes the scale: 600 pixels and 3.06 m give about 98 pixels per metre. `skala` must be
    // above zero.
    const double kurz = std::min(std::max(ansicht.width(), 1.0), std::max(ansicht.height(), 1.0));
    return kurz / 2 / kamera.skala;
}

QVector3D augpunkt(const Kamera& kamera, QSizeF ansicht) {
    // Raising the camera lowers the picture: 20 pixels at 100 per metre lift it 0.2 m. `strahl`
    // and `projiziere` add `versatz` themselves, so they need the unshifted position.
    return kamera.position + achsen(kamera).hoch * float(kamera.versatz / vergroesserung(kamera, ansicht));
}

QQuaternion drehung(const Kamera& kamera) {
    const Achsen a = achsen(kamera);
    // The node looks along its -Z, so the third axis is the reversed view, which also keeps the
    // three right-handed.
    return QQuaternion::fromAxes(a.rechts, a.hoch, -a.blick);
}

double fern(const Kamera& kamera, double halbeDiagonale) {
    const double abstand = (kamera.position - kamera.mitte).length();
    return std::max(200.0, 2 * (abstand + halbeDiagonale));
}

Kamera geschwenkt(const Kamera& start, double sekunden) {
    // `start` must stay the camera from the swing's beginning, or the angles add up. The swing
    // peaks at 6 s, is back in the middle at 12 s and peaks on the other side at 18 s.
    return umSenkrechte(start, schwenkWeite * std::sin(2 * std::numbers::pi * sekunden / 24));
}

Kamera gedreht(const Kamera& kamera, double dx, double dy) {
    constexpr double jePixel = 0.008;
    Kamera k = kamera;
    QVector3D abstand = k.position - k.mitte;
    const QVector3D senkrecht(0, 1, 0);
    abstand = gedrehtUm(abstand, senkrecht, -dx * jePixel);
    k.oben = gedrehtUm(k.oben, senkrecht, -dx * jePixel);
    // Taken after the first turn, because the old right axis would no longer be perpendicular to
    // the view. `oben` joins both turns, so tilting past the vertical does not flip the picture.
    const QVector3D rechts = achsen({k.mitte + abstand, k.mitte, k.oben, k.skala, k.versatz}).rechts;
    abstand = gedrehtUm(abstand, rechts, -dy * jePixel);
    k.oben = gedrehtUm(k.oben, rechts, -dy * jePixel);
    k.position = k.mitte + abstand;
    return k;
}

Kamera verschoben(const Kamera& kamera, QSizeF ansicht, double dx, double dy) {
    const Achsen a = achsen(kamera);
    const double k = vergroesserung(kamera, ansicht);
    // The camera moves against the pointer: 50 pixels to the right at 100 per metre shift it 0.5 m
    // left. View y grows downwards, hence the plus for `dy`.
    const QVector3D weg = a.rechts * float(-dx / k) + a.hoch * float(dy / k);
    Kamera neu = kamera;
    neu.position += weg;
    neu.mitte += weg;
    return neu;
}

Kamera gezoomt(const Kamera& kamera, double faktor) {
    Kamera k = kamera;
    // Zero, negative, infinite or NaN factors change nothing. The lower limit keeps `skala` off
    // zero, by which `vergroesserung` divides.
    if (faktor > 0 && std::isfinite(faktor))
        k.skala = std::clamp(kamera.skala / faktor, 0.01, 10000.0);
    return k;
}

Strahl strahl(const Kamera& kamera, QSizeF ansicht, QPointF punkt) {
    const Achsen a = achsen(kamera);
    const double k = vergroesserung(kamera, ansicht);
    // Rays are parallel, so only the origin depends on the point. At 1000 × 600, `versatz` 20 and
    // 100 pixels per metre, (600, 220) starts 1 m right of and 1 m above the position.
    const double rechts = (punkt.x() - ansicht.width() / 2) / k;
    const double hoch = (ansicht.height() / 2 + kamera.versatz - punkt.y()) / k;
    return {kamera.position + a.rechts * float(rechts) + a.hoch * float(hoch), a.blick};
}

QPointF projiziere(const Kamera& kamera, QSizeF ansicht, QVector3D punkt) {
    const Achsen a = achsen(kamera);
    const double k = vergroesserung(kamera, ansicht);
    // Reverses `strahl`; depth along the view drops out, so points behind the camera get a place
    // too.
    const QVector3D d = punkt - kamera.position;
    return {ansicht.width() / 2 + QVector3D::dotProduct(d, a.rechts) * k,
            ansicht.height() / 2 + kamera.versatz - QVector3D::dotProduct(d, a.hoch) * k};
}

std::optional<std::int64_t> treffer(const Strahl& strahl, const std::vector<Laderaum3DSzene::Kiste>& kisten,
                                    std::int64_t sichtbar) {
    std::optional<std::int64_t> bester;
    double naechster = std::numeric_limits<double>::infinity();
    const std::int64_t n = std::min(sichtbar, static_cast<std::int64_t>(kisten.size()));
    for (std::int64_t i = 0; i < n; ++i) {
        const auto& kiste = kisten[static_cast<std::size_t>(i)];
        if (kiste.groesse.x() <= 0 || kiste.groesse.y() <= 0 || kiste.groesse.z() <= 0)
            continue;
        // Slab test: the ray's parameter range inside each pair of parallel faces.
        double ein = nah, aus = std::numeric_limits<double>::infinity();
        for (int achse = 0; achse < 3; ++achse) {
            const double o = strahl.ursprung[achse], r = strahl.richtung[achse];
            const double lo = kiste.mitte[achse] - kiste.groesse[achse] / 2;
            const double hi = kiste.mitte[achse] + kiste.groesse[achse] / 2;
            // The ray runs parallel to these faces, so there is nothing to divide by. If it lies
            // outside them, an infinite entry makes the final comparison fail.
            if (std::abs(r) < 1e-12) {
                if (o < lo || o > hi)
                    ein = std::numeric_limits<double>::infinity();
                continue;
            }
            double t0 = (lo - o) / r, t1 = (hi - o) / r;
            // Against the axis the high face comes first: o = 10, r = -1 and faces at 4 and 6 give
            // 6 and 4, swapped to 4 and 6.
            if (t0 > t1)
                std::swap(t0, t1);
            ein = std::max(ein, t0);
            aus = std::min(aus, t1);
        }
        // A hit enters its last slab no later than it leaves the first. On equal distance the
        // lower index stays.
        if (ein <= aus && ein < naechster) {
            naechster = ein;
            bester = i;
        }
    }
    return bester;
}

} // namespace TovaroApp::Laderaum3DKamera
