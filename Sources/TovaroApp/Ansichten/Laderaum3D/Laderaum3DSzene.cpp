/*
 * Computes from a description how the room and the boxes look, and the signatures that tell
 * whether these are still current. Sizes come in as whole millimetres and are drawn in metres,
 * with length on x, height on y and width on z. The signatures must cover every input that raum,
 * gitter and kisten read, because the coordinator compares nothing else before it keeps the old
 * result.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DSzene.hpp"

#include <algorithm>
#include <cmath>

namespace TovaroApp::Laderaum3DSzene {

namespace {

double m(std::int64_t mm) {
    return static_cast<double>(mm) / 1000.0;
}

QColor grau(float weiss, float alpha = 1) {
    return QColor::fromRgbF(weiss, weiss, weiss, alpha);
}

// Takes the optional box from Teile::quader and skips an empty one. The look is set here, so the
// callers pass an empty colour.
void wand(std::vector<Szenenteil>& teile, std::optional<Szenenteil> teil) {
    if (!teil)
        return;
    teil->farbe = QColor::fromRgbF(0.55f, 0.65f, 0.8f);
    teil->deckkraft = 0.13f;
    teil->beidseitig = true;
    teile.push_back(*teil);
}

} // namespace

RaumSignatur raumSignatur(const Laderaum3D& bild) {
    const auto& f = bild.fahrzeug;
    return {f.laenge,
            f.breite,
            f.hoehe,
            f.hindernisse,
            Fahrzeugmodell::schluessel(f),
            bild.mitFahrzeug,
            bild.palettenBoden.value_or(0)};
}

LadungSignatur signatur(const Laderaum3D& bild) {
    LadungSignatur s;
    s.farbmodus = bild.farbmodus;
    // Without a load the rest stays at its defaults, so edited types or colours do not trigger a
    // rebuild.
    if (!bild.ladung)
        return s;
    s.mitLadung = true;
    s.platzierungen = bild.ladung->platzierungen;
    s.typen.reserve(bild.typen.size());
    for (const auto& t : bild.typen)
        s.typen.push_back({t.farbe, t.abladestelle, t.laenge, t.breite, t.hoehe});
    s.farben.reserve(bild.farben.size());
    for (const QColor& f : bild.farben)
        s.farben.push_back(f.rgba());
    s.zugabe = bild.zugabe;
    return s;
}

std::vector<Szenenteil> raum(const TovaroKern::Fahrzeug& fahrzeug) {
    const double L = m(fahrzeug.laenge), B = m(fahrzeug.breite), H = m(fahrzeug.hoehe);
    std::vector<Szenenteil> teile;
    Teile::dazu(teile, Teile::quader(0, L, -0.02, 0, 0, B, grau(0.55)));
    // The walls are 2 cm thick and lie outside the load space, so their inner faces are exactly on
    // its limits.
    wand(teile, Teile::quader(-0.02, 0, 0, H, 0, B, {}));
    wand(teile, Teile::quader(0, L, 0, H, -0.02, 0, {}));
    wand(teile, Teile::quader(0, L, 0, H, B, B + 0.02, {}));
    for (const auto& h : fahrzeug.hindernisse) {
        // The centre is taken in whole millimetres, the half extents rounded toward zero.
        const std::int64_t x = h.x + h.dx / 2, y = h.y + h.dy / 2, z = h.z + h.dz / 2;
        // An odd size therefore moves the part by half a millimetre: x 100 with dx 75 has its
        // centre at 137 and spans 0.0995 to 0.1745 m.
        const double dx = m(h.dx), dy = m(h.dy), dz = m(h.dz);
        Teile::dazu(teile, Teile::quader(m(x) - dx / 2, m(x) + dx / 2, m(z) - dz / 2, m(z) + dz / 2,
                                         m(y) - dy / 2, m(y) + dy / 2, grau(0.3)));
    }
    return teile;
}

std::vector<QVector3D> gitter(const TovaroKern::Fahrzeug& fahrzeug) {
    const double L = m(fahrzeug.laenge), B = m(fahrzeug.breite);
    // The floor's top is at height 0; lines at the same height would flicker against it.
    constexpr float hoehe = 0.002f;
    std::vector<QVector3D> linien;
    if (!(L >= 0) || !(B >= 0))
        return linien;
    // A length of 13.6 m gives lines at 0 to 13, so 14 lines and 28 points.
    for (int i = 0; i < maxGitterlinien && i <= L + 0.001; ++i)
        linien.insert(linien.end(), {QVector3D(float(i), hoehe, 0), QVector3D(float(i), hoehe, float(B))});
    for (int i = 0; i < maxGitterlinien && i * 0.5 <= B + 0.001; ++i)
        linien.insert(linien.end(),
                      {QVector3D(0, hoehe, float(i * 0.5)), QVector3D(float(L), hoehe, float(i * 0.5))});
    return linien;
}

QColor kistenfarbe(const Laderaum3D& bild, std::int64_t typ) {
    return Farbpalette::stueck(bild.farbmodus, typ, bild.typen, bild.farben);
}

std::vector<Kiste> kisten(const Laderaum3D& bild) {
    std::vector<Kiste> kisten;
    if (!bild.ladung)
        return kisten;
    const auto& typen = bild.typen;
    kisten.reserve(bild.ladung->platzierungen.size());
    for (const auto& p : bild.ladung->platzierungen) {
        const auto& q = p.quader;
        const std::int64_t t = p.stueck.typ;
        const bool bekannt = t >= 0 && static_cast<std::size_t>(t) < typen.size();
        const TovaroKern::Masse echt = bekannt ? typen[static_cast<std::size_t>(t)].echteMasse(q, bild.zugabe)
                                               : TovaroKern::Masse{q.dx, q.dy, q.dz};
        Kiste k;
        k.farbe = kistenfarbe(bild, t);
        if (echt.dx > 0 && echt.dy > 0 && echt.dz > 0) {
            k.groesse = QVector3D(float(m(echt.dx)), float(m(echt.dz)), float(m(echt.dy)));
            // An 800 mm piece in an 820 mm box at x 1000 is centred at 1.41 m and leaves 10 mm on
            // each side. The height uses the true size, so the slack is on top.
            k.mitte = QVector3D(float(m(q.x) + m(q.dx) / 2), float(m(q.z) + m(echt.dz) / 2),
                                float(m(q.y) + m(q.dy) / 2));
        }
        kisten.push_back(k);
    }
    return kisten;
}

} // namespace TovaroApp::Laderaum3DSzene
