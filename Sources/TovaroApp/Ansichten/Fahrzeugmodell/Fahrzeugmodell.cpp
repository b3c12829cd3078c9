/*
 * Computes a vehicle or pallet drawing as a flat list of boxes and cylinders. `knoten` picks a
 * kind with `art`, lets `passendeAchsen` decide whether the vehicle's axle data may be used, and
 * hands both to one of three builders. A builder converts the millimetre sizes with `m`, appends
 * cab, chassis, axles and shadow, and then sets the extent to match the numbers it drew with.
 * Parts without a positive size arrive as empty optionals and drop out on appending, so the
 * builders do not check sizes themselves.
 */
#include "TovaroApp/Ansichten/Fahrzeugmodell/Fahrzeugmodell.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroApp::Fahrzeugmodell {

namespace {

using Licht = Szenenteil::Licht;

QColor grau(double weiss) {
    return QColor::fromRgbF(float(weiss), float(weiss), float(weiss));
}

const QColor lack = grau(0.94);
const QColor akzent = QColor::fromRgbF(0.2f, 0.45f, 0.8f);
const QColor glas = QColor::fromRgbF(0.1f, 0.14f, 0.2f);
const QColor dunkel = grau(0.16);
const QColor reifen = grau(0.08);
const QColor felge = grau(0.72);
// The platform's red for signal lamps.
const QColor signalrot = QColor::fromRgbF(1.0f, 0.23f, 0.19f);

double m(std::int64_t mm) {
    return static_cast<double>(mm) / 1000.0;
}

// Bounds the axle loops whatever the vehicle data holds: 0 or a negative count still draws one
// axle, 500 draws ten.
std::int64_t anzahlAchsen(std::int64_t n) {
    return std::clamp<std::int64_t>(n, 1, maxAchsen);
}

// A cylinder of radius r and height h around its axis; turned so that the axis runs across when `quer`.
std::optional<Szenenteil> zylinder(double r, double h, QVector3D mitte, QColor farbe, Licht licht,
                                   bool quer) {
    // Negated comparisons, so a NaN radius or height is refused as well.
    if (!(r > 0) || !(h > 0))
        return std::nullopt;
    Szenenteil t;
    t.form = Szenenteil::Form::zylinder;
    t.mitte = mitte;
    t.groesse = QVector3D(float(2 * r), float(h), float(2 * r));
    // A quarter turn about X carries the standing Y axis onto Z, which makes the cylinder a wheel
    // across the vehicle.
    if (quer)
        t.drehung = QVector3D(90, 0, 0);
    t.farbe = farbe;
    t.licht = licht;
    return t;
}

void leuchtend(std::vector<Szenenteil>& teile, std::optional<Szenenteil> teil, QColor farbe,
               QColor leuchten) {
    if (!teil)
        return;
    teil->farbe = farbe;
    teil->leuchten = leuchten;
    teile.push_back(*teil);
}

// The faint shadow on the ground under the whole model.
void schatten(std::vector<Szenenteil>& teile, double x0, double x1, double boden, double breite) {
    // A slab 1 cm thick whose top lies at ground height, reaching 0.6 m past both sides of the
    // load space.
    auto t = Teile::quader(x0, x1, boden - 0.01, boden, -0.6, breite + 0.6, grau(0.5));
    if (!t)
        return;
    t->deckkraft = 0.18f;
    teile.push_back(*t);
}

void anhaengen(std::vector<Szenenteil>& teile, const std::vector<Szenenteil>& mehr) {
    teile.insert(teile.end(), mehr.begin(), mehr.end());
}

// The vehicle's own axles when their layout fits the drawing, else none (the drawing's defaults apply).
const TovaroKern::Achsen* passendeAchsen(const TovaroKern::Fahrzeug& f, Art k) {
    if (!f.achsen)
        return nullptr;
    const bool sattel = f.achsen->art == TovaroKern::Achsen::Art::sattelzug;
    // Semitrailer axles go only with the semitrailer drawing and other axles only with the other
    // two. The pointer refers into `f`, so it must not outlive that vehicle.
    return sattel == (k == Art::sattelzug) ? &*f.achsen : nullptr;
}

Modell lieferwagen(const TovaroKern::Fahrzeug& f, const TovaroKern::Achsen* a) {
    const double L = m(f.laenge), B = m(f.breite), H = m(f.hoehe);
    Modell modell;
    auto& t = modell.teile;
    anhaengen(t, fuehrerhaus(-2.35, 0.02, -0.3, H + 0.05, B, 0.75));
    // The underbody ends just under the floor slab: sharing the floor's top face would make the two flicker.
    Teile::dazu(t, Teile::quader(-1.95, L, -0.3, -0.02, 0.14, B - 0.14, lack));
    const double vorn = a ? m(a->vorderachse) : -1.8;
    // Without axle data the rear axle sits at 62 % of the load length: 3 m gives 1.86 m.
    const double hinten = a ? m(a->hinterachse) : 0.62 * L;
    anhaengen(t, achse(vorn, 0.34, -0.55, B, false));
    anhaengen(t, achse(hinten, 0.34, -0.55, B, false));
    schatten(t, -2.85, L + 0.6, -0.55, B);
    // The bumper reaches 0.08 m ahead of the cab front, to -2.43, so -2.45 just encloses it. The
    // shadow reaches further and is left out of the extent.
    modell.rahmen = {-2.45, -0.55, H + 0.05};
    return modell;
}

Modell motorwagen(const TovaroKern::Fahrzeug& f, const TovaroKern::Achsen* a) {
    const double L = m(f.laenge), B = m(f.breite), H = m(f.hoehe);
    // The cab roof follows the load space but stays at 2 m or more: a height of 2.4 m gives 2.208
    // m, 1.5 m gives 2 m.
    const double oben = std::max(2.0, 0.92 * H);
    Modell modell;
    auto& t = modell.teile;
    anhaengen(t, fuehrerhaus(-2.55, -0.25, -0.6, oben, B, 0));
    rahmen(t, -2.35, L - 0.2, B);
    const double vorn = a ? m(a->vorderachse) : -1.3;
    const double hinten = a ? m(a->hinterachse) : 0.62 * L;
    const std::int64_t n = a ? anzahlAchsen(a->achsenHinten) : 1;
    anhaengen(t, achse(vorn, 0.5, -1.15, B, false));
    // Centres the group on `hinten` at 1.35 m spacing: one axle sits exactly there, two at -0.675
    // and +0.675 m from it.
    for (std::int64_t i = 0; i < n; ++i)
        anhaengen(t, achse(hinten + (double(i) - double(n - 1) / 2) * 1.35, 0.5, -1.15, B, true));
    unterfahrschutz(t, L, -1.15, B);
    schatten(t, -3.15, L + 0.8, -1.15, B);
    // Over a low load space the cab is the higher of the two, so the top is the larger value.
    modell.rahmen = {-2.65, -1.15, std::max(H, oben)};
    return modell;
}

Modell sattelzug(const TovaroKern::Fahrzeug& f, const TovaroKern::Achsen* a) {
    const double L = m(f.laenge), B = m(f.breite), H = m(f.hoehe);
    const double zapfen = a ? m(a->koenigszapfen) : 1.0;
    const double antrieb = a ? zapfen + m(a->sattelvormass) : 1.5;
    // The lower bound of 2.5 m keeps the steering axle well ahead of the driven one even when the
    // data gives a tiny or negative wheelbase.
    const double radstand = a ? std::max(m(a->radstand), 2.5) : 3.8;
    const double lenkachse = antrieb - radstand;
    const double aggregat = a ? m(a->aggregat) : L - 2.5;
    const std::int64_t n = a ? anzahlAchsen(a->achsenAggregat) : 3;
    // The cab front lies at least 1.3 m ahead of the steering axle. With the defaults that axle is
    // at 1.5 - 3.8 = -2.3, so the cab runs from -3.6 to -1.2.
    const double v = std::min(-2.9, lenkachse - 1.3);
    const double h = std::min(v + 2.4, -0.45);
    const double oben = std::max(2.6, 0.95 * H);

    Modell modell;
    auto& t = modell.teile;
    anhaengen(t, fuehrerhaus(v, h, -0.55, oben, B, 0));
    Teile::dazu(t, Teile::quader(v + 0.2, antrieb + 0.9, -0.5, -0.2, 0.45, 0.65, dunkel));
    Teile::dazu(t, Teile::quader(v + 0.2, antrieb + 0.9, -0.5, -0.2, B - 0.65, B - 0.45, dunkel));
    // A flat upright disc centred on the kingpin position, halfway across the width.
    Teile::dazu(
        t, zylinder(0.45, 0.08, QVector3D(float(zapfen), -0.1f, float(B / 2)), dunkel, Licht::matt, false));
    anhaengen(t, achse(lenkachse, 0.5, -1.15, B, false));
    anhaengen(t, achse(antrieb, 0.5, -1.15, B, true));
    rahmen(t, 0.1, L - 0.2, B);
    // Two posts that end at -0.9, a quarter of a metre above the ground at -1.15.
    Teile::dazu(t, Teile::quader(2.9, 3.02, -0.9, -0.3, 0.44, 0.56, dunkel));
    Teile::dazu(t, Teile::quader(2.9, 3.02, -0.9, -0.3, B - 0.56, B - 0.44, dunkel));
    // Same centring as for the rigid lorry, at 1.31 m: three axles around 11.1 m stand at 9.79,
    // 11.1 and 12.41 m.
    for (std::int64_t i = 0; i < n; ++i)
        anhaengen(t, achse(aggregat + (double(i) - double(n - 1) / 2) * 1.31, 0.5, -1.15, B, false));
    unterfahrschutz(t, L, -1.15, B);
    schatten(t, v - 0.6, L + 0.8, -1.15, B);
    modell.rahmen = {v - 0.1, -1.15, std::max(H, oben)};
    return modell;
}

} // namespace

QString text(Art art) {
    return QString::fromLatin1(TovaroKern::name(art));
}

Art art(const TovaroKern::Fahrzeug& fahrzeug) {
    if (const auto& aufbau = fahrzeug.aufbau) {
        if (*aufbau == "sattelzug")
            return Art::sattelzug;
        if (*aufbau == "lieferwagen")
            return Art::lieferwagen;
        if (*aufbau == "motorwagen" || *aufbau == "anhaengerzug" || *aufbau == "wechselbehaelter")
            return Art::motorwagen;
    }
    // Reached when `aufbau` is absent or holds a text not listed above.
    if (fahrzeug.achsen && fahrzeug.achsen->art == TovaroKern::Achsen::Art::sattelzug)
        return Art::sattelzug;
    // Both limits are inclusive and both must hold: 4800 by 2300 mm is still a van, 4800 by 2301
    // mm a rigid lorry.
    if (fahrzeug.laenge <= 4800 && fahrzeug.hoehe <= 2300)
        return Art::lieferwagen;
    return Art::motorwagen;
}

Schluessel schluessel(const TovaroKern::Fahrzeug& fahrzeug) {
    Schluessel s;
    s.art = art(fahrzeug);
    s.aufbau = fahrzeug.aufbau;
    if (const auto& a = fahrzeug.achsen) {
        s.achsenArt = a->art;
        // `signatur` prints these values in this order, so a reordering changes its text.
        s.achsen = {a->vorderachse, a->hinterachse,    a->achsenHinten, a->koenigszapfen,
                    a->aggregat,    a->achsenAggregat, a->radstand,     a->sattelvormass};
    } else {
        // The 1 and the 3 are the axle counts the builders fall back to. `achsenArt` stays unset,
        // so a vehicle without axles never equals one whose axles carry the same numbers.
        s.achsen = {0, 0, 1, 0, 0, 3, 0, 0};
    }
    return s;
}

QString signatur(const TovaroKern::Fahrzeug& fahrzeug) {
    const Schluessel s = schluessel(fahrzeug);
    // Qualified because the local `text` hides the function of that name. `achsenArt` is not
    // written, so unequal keys can read alike.
    QString text = Fahrzeugmodell::text(s.art) + u'-' + QString::fromStdString(s.aufbau.value_or(""));
    for (const std::int64_t zahl : s.achsen)
        text += u'-' + QString::number(zahl);
    return text;
}

std::vector<Szenenteil> achse(double x, double radius, double boden, double breite, bool zwilling) {
    std::vector<Szenenteil> teile;
    // Twin tyres are drawn as one wider cylinder per side, not as two.
    const double w = zwilling ? 0.55 : 0.26;
    const double mitteY = boden + radius;
    // Places each wheel's outer face 2 cm inside the vehicle's side: a width of 0.26 puts the near
    // wheel's centre at 0.15.
    for (const double z : {w / 2 + 0.02, breite - w / 2 - 0.02}) {
        const QVector3D mitte{float(x), float(mitteY), float(z)};
        Teile::dazu(teile, zylinder(radius, w, mitte, reifen, Licht::matt, true));
        // One centimetre wider than the tyre, so the rim stands out 5 mm on each face instead of
        // sharing a plane with it.
        Teile::dazu(teile, zylinder(0.55 * radius, w + 0.01, mitte, felge, Licht::glaenzend, true));
    }
    Teile::dazu(teile,
                Teile::quader(x - 0.06, x + 0.06, mitteY - 0.06, mitteY + 0.06, 0.2, breite - 0.2, dunkel));
    return teile;
}

std::vector<Szenenteil> fuehrerhaus(double vorn, double hinten, double unten, double oben, double breite,
                                    double haube) {
    // The front wall of the cab proper, behind the bonnet; it equals `vorn` when there is none.
    const double c = vorn + haube;
    const double d = oben - unten;
    // Side windows take 45 % of the cab's depth, at most 0.9 m: the van's 1.62 m gives 0.729 m,
    // the rigid lorry's 2.3 m hits the cap.
    const double fenster = std::min(0.45 * (hinten - c), 0.9);
    const QColor lampe = QColor::fromRgbF(1.0f, 0.96f, 0.82f);
    const QColor lampenlicht = QColor::fromRgbF(0.9f, 0.85f, 0.6f);
    const double B = breite;

    std::vector<Szenenteil> t;
    Teile::dazu(t, Teile::quader(c, hinten, unten, oben, 0.02, B - 0.02, lack, Licht::glaenzend));
    // Reaches 5 cm into the cab body so that no gap shows between the two.
    if (haube > 0)
        Teile::dazu(t, Teile::quader(vorn, c + 0.05, unten, unten + 0.45 * d, 0.06, B - 0.06, lack,
                                     Licht::glaenzend));
    // The pane stands 12 mm ahead of the front wall; lying flush, it would flicker against the
    // paint.
    Teile::dazu(t, Teile::quader(c - 0.012, c + 0.01, unten + 0.52 * d, oben - 0.12, 0.12, B - 0.12, glas,
                                 Licht::glaenzend));
    const double f0 = c + 0.08, f1 = c + 0.08 + fenster;
    Teile::dazu(t,
                Teile::quader(f0, f1, unten + 0.55 * d, oben - 0.15, -0.004, 0.02, glas, Licht::glaenzend));
    Teile::dazu(
        t, Teile::quader(f0, f1, unten + 0.55 * d, oben - 0.15, B - 0.02, B + 0.004, glas, Licht::glaenzend));
    // Narrower than the body and 5 mm ahead of it, so the stripe shows only across the front.
    Teile::dazu(t, Teile::quader(c - 0.005, hinten - 0.02, unten + 0.40 * d, unten + 0.44 * d, 0.03, B - 0.03,
                                 akzent));
    Teile::dazu(t, Teile::quader(vorn - 0.015, vorn + 0.01, unten + 0.15, unten + 0.36 * d, 0.25 * B,
                                 0.75 * B, dunkel));
    leuchtend(t, Teile::quader(vorn - 0.02, vorn + 0.01, unten + 0.18, unten + 0.32, 0.12, 0.32, lampe),
              lampe, lampenlicht);
    leuchtend(t,
              Teile::quader(vorn - 0.02, vorn + 0.01, unten + 0.18, unten + 0.32, B - 0.32, B - 0.12, lampe),
              lampe, lampenlicht);
    Teile::dazu(t, Teile::quader(vorn - 0.08, vorn + 0.12, unten - 0.05, unten + 0.14, 0, B, dunkel));
    return t;
}

void rahmen(std::vector<Szenenteil>& teile, double x0, double x1, double breite) {
    Teile::dazu(teile, Teile::quader(x0, x1, -0.42, -0.08, 0.45, 0.62, dunkel));
    Teile::dazu(teile, Teile::quader(x0, x1, -0.42, -0.08, breite - 0.62, breite - 0.45, dunkel));
    // The slab ends 0.2 m behind the rails, and callers pass L - 0.2, which brings it to the door
    // end. Its top stays 2 cm below the load floor so the two faces do not coincide.
    Teile::dazu(teile, Teile::quader(0, x1 + 0.2, -0.08, -0.02, 0, breite, grau(0.45)));
}

void unterfahrschutz(std::vector<Szenenteil>& teile, double L, double y0, double breite) {
    // The bar's height counts from the ground `y0`, while the lamps below hang at a fixed height
    // under the load floor.
    Teile::dazu(teile, Teile::quader(L - 0.15, L - 0.03, y0 + 0.45, y0 + 0.6, 0.1, breite - 0.1, dunkel));
    const QColor glut = QColor::fromRgbF(0.6f, 0, 0);
    leuchtend(teile, Teile::quader(L - 0.03, L + 0.01, -0.3, -0.15, 0.1, 0.35, signalrot), signalrot, glut);
    leuchtend(teile, Teile::quader(L - 0.03, L + 0.01, -0.3, -0.15, breite - 0.35, breite - 0.1, signalrot),
              signalrot, glut);
}

Modell knoten(const TovaroKern::Fahrzeug& fahrzeug) {
    const Art k = art(fahrzeug);
    const TovaroKern::Achsen* achsen = passendeAchsen(fahrzeug, k);
    // There is no default branch, so the compiler can warn when a new kind is added without a
    // case.
    switch (k) {
    case Art::lieferwagen:
        return lieferwagen(fahrzeug, achsen);
    case Art::sattelzug:
        return sattelzug(fahrzeug, achsen);
    case Art::motorwagen:
        break;
    }
    return motorwagen(fahrzeug, achsen);
}

std::vector<Szenenteil> palette(std::int64_t laenge, std::int64_t breite, std::int64_t hoehe) {
    const double PL = m(laenge), PB = m(breite), h = m(hoehe);
    const double brett = 0.145, dicke = 0.022;
    const QColor hell = QColor::fromRgbF(0.78f, 0.62f, 0.42f);
    const QColor dunkelholz = QColor::fromRgbF(0.62f, 0.47f, 0.30f);
    std::vector<Szenenteil> t;
    for (int k = 0; k < 5; ++k) {
        // Spreads five boards so that the outer ones end flush: a width of 0.8 m gives steps of
        // 0.16375 m and a last board from 0.655 to 0.8.
        const double z = k * (PB - brett) / 4;
        Teile::dazu(t, Teile::quader(0, PL, -dicke, 0, z, z + brett, hell));
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double x = i * (PL - brett) / 2, z = j * (PB - brett) / 2;
            // The blocks fill the height between upper and lower boards: 0.144 m leaves 0.1 m. At
            // 0.044 m or less nothing is left and they are skipped.
            Teile::dazu(t, Teile::quader(x, x + brett, -h + dicke, -dicke, z, z + brett, dunkelholz));
        }
    for (int j = 0; j < 3; ++j) {
        const double z = j * (PB - brett) / 2;
        Teile::dazu(t, Teile::quader(0, PL, -h, -h + dicke, z, z + brett, hell));
    }
    return t;
}

} // namespace TovaroApp::Fahrzeugmodell
