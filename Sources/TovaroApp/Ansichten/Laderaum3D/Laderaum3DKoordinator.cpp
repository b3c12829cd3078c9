/*
 * Turns a load description into parts, boxes, a marker and a camera that the view reads through
 * properties. The setters for the description, preset, counter and swing write bild_ and hand it
 * to aktualisiere, which compares it with the values applied last and runs just the steps whose
 * inputs differ. The order there matters: the room comes before the model and the camera, because
 * the fit needs the box around both, and the load comes before the glow. Pointer input, swing
 * frames and size changes skip that path and work on kamera_ directly.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <QVariantMap>

#include <algorithm>

namespace TovaroApp {

namespace {

QVector3D faktor(const QColor& farbe) {
    return QVector3D(float(farbe.redF()), float(farbe.greenF()), float(farbe.blueF()));
}

// The view reads a part by these keys, so a renamed key must change there too. An edge of 2 m gets
// the scale 0.02.
QVariantMap alsKarte(const Szenenteil& t) {
    return {
        {QStringLiteral("form"),
         t.form == Szenenteil::Form::zylinder ? QStringLiteral("zylinder") : QStringLiteral("quader")},
        {QStringLiteral("position"), t.mitte},
        // The built-in cube and cylinder measure 100 units.
        {QStringLiteral("skalierung"), t.groesse / 100.0f},
        {QStringLiteral("drehung"), t.drehung},
        {QStringLiteral("farbe"), t.farbe},
        {QStringLiteral("licht"), static_cast<int>(t.licht)},
        {QStringLiteral("deckkraft"), t.deckkraft},
        {QStringLiteral("leuchten"), faktor(t.leuchten)},
        {QStringLiteral("beidseitig"), t.beidseitig},
    };
}

} // namespace

Laderaum3DKoordinator::Laderaum3DKoordinator(QObject* eltern) : QObject(eltern) {}

void Laderaum3DKoordinator::aktualisiere(const Laderaum3D& bild) {
    // The setters pass bild_ itself; for them the assignment, with its copy of all placements, is
    // left out.
    if (&bild != &bild_)
        bild_ = bild;
    const Laderaum3D& b = bild_;
    waehle_ = b.waehle;

    // Room and model, and the camera with them; else the camera alone when its preset or counter changed.
    const auto raum = Laderaum3DSzene::raumSignatur(b);
    bool kamera = false;
    // raumSignatur_ is empty before the first call, so the first description builds room, model
    // and camera whatever it holds.
    if (raum != raumSignatur_) {
        raumSignatur_ = raum;
        baueRaum(b.fahrzeug);
        // Must follow baueRaum, because it measures raumTeile_ for kasten_.
        baueModell(b.fahrzeug, b);
        kamera = true;
    } else {
        kamera = b.blick != blick_ || b.blickZaehler != zaehler_;
    }
    // The applied values are stored before setzeKamera, which reads fahrzeug_ and blick_. A
    // changed counter with the same preset thus applies that preset again after the user has moved
    // the camera.
    if (kamera) {
        fahrzeug_ = b.fahrzeug;
        blick_ = b.blick;
        zaehler_ = b.blickZaehler;
        setzeKamera();
    }

    auto ladung = Laderaum3DSzene::signatur(b);
    if (ladung != ladungSignatur_) {
        ladungSignatur_ = std::move(ladung);
        baueLadung(b);
    }

    // Stepping through the loading order changes only how many boxes are drawn.
    if (b.sichtbar != sichtbar_) {
        sichtbar_ = b.sichtbar;
        emit sichtbarGeaendert();
        emit glanzGeaendert();
    }

    if (b.schwenken != schwenkt_) {
        schwenkt_ = b.schwenken;
        if (schwenkt_) {
            // Fitted so that the box stays in the picture all through the swing.
            einpassen();
            schwenkenStarten();
        }
        // Stopped, the camera stays where the swing left it.
        emit schwenktGeaendert();
    }

    if (b.schwerpunkt != marke_) {
        marke_ = b.schwerpunkt;
        emit markeGeaendert();
    }

    // baueLadung has emptied auswahl_ and rot_, so after a rebuild an unchanged selection still
    // differs here and is announced again.
    if (b.auswahl != auswahl_ || b.rot != rot_) {
        auswahl_ = b.auswahl;
        rot_ = b.rot;
        emit glanzGeaendert();
    }
}

void Laderaum3DKoordinator::baueRaum(const TovaroKern::Fahrzeug& fahrzeug) {
    ++raumBauten_;
    raumTeile_ = Laderaum3DSzene::raum(fahrzeug);
    const auto linien = Laderaum3DSzene::gitter(fahrzeug);
    gitter_ = QList<QVector3D>(linien.begin(), linien.end());
    // Scene axes: x is the length, y the height, z the width. A space 6000 long, 2400 wide and
    // 2500 high gives (6, 2.5, 2.4).
    const auto groesse =
        QVector3D(float(fahrzeug.laenge), float(fahrzeug.hoehe), float(fahrzeug.breite)) / 1000.0f;
    // An outline of a load space without a size would be a degenerate node: it is left out.
    raumGroesse_ = groesse.x() > 0 && groesse.y() > 0 && groesse.z() > 0 ? groesse : QVector3D();
}

void Laderaum3DKoordinator::baueModell(const TovaroKern::Fahrzeug& fahrzeug, const Laderaum3D& bild) {
    const double H = static_cast<double>(fahrzeug.hoehe) / 1000.0;
    modellTeile_.clear();
    if (bild.palettenBoden) {
        // A pallet load: the pallet under the load area, no vehicle, also when one is asked for.
        modellTeile_ = Fahrzeugmodell::palette(fahrzeug.laenge, fahrzeug.breite, *bild.palettenBoden);
        rahmen_ = {0, -static_cast<double>(*bild.palettenBoden) / 1000.0, H};
    } else if (bild.mitFahrzeug) {
        auto modell = Fahrzeugmodell::knoten(fahrzeug);
        modellTeile_ = std::move(modell.teile);
        rahmen_ = modell.rahmen;
    } else {
        rahmen_ = {0, 0, H};
    }
    // Room parts, model parts and frame are final here, so one raumGeaendert after this serves
    // both baueRaum and baueModell.
    kasten_ = Laderaum3DKamera::umfang(fahrzeug, rahmen_, raumTeile_, modellTeile_);
    emit raumGeaendert();
}

void Laderaum3DKoordinator::baueLadung(const Laderaum3D& bild) {
    ++ladungBauten_;
    kisten_ = Laderaum3DSzene::kisten(bild);
    // The glow is painted again on the new boxes.
    auswahl_.reset();
    rot_.clear();
    emit kistenGeaendert();
    emit glanzGeaendert();
}

void Laderaum3DKoordinator::setzeKamera() {
    if (!fahrzeug_)
        return;
    kameraSetzen(Laderaum3DKamera::setzeKamera(blick_, *fahrzeug_, rahmen_));
    einpassen();
    // The swing goes on around the new position.
    if (schwenkt_)
        schwenkenStarten();
}

void Laderaum3DKoordinator::einpassen() {
    if (!fahrzeug_)
        return;
    kameraSetzen(Laderaum3DKamera::eingepasst(kamera_, kasten_, groesse_, obenFrei_, schwenkt_));
}

void Laderaum3DKoordinator::schwenkenStarten() {
    schwenkStart_ = kamera_;
    schwenkUhr_.start();
}

void Laderaum3DKoordinator::kameraSetzen(const Laderaum3DKamera::Kamera& kamera) {
    kamera_ = kamera;
    emit kameraGeaendert();
}

// The count is also the first hidden index: with 5 boxes shown, index 4 can glow and 5 cannot. A
// hidden selection stays in auswahl_ and glows once the count reaches it.
std::optional<std::int64_t> Laderaum3DKoordinator::leuchtendeAuswahl() const {
    if (auswahl_ && *auswahl_ >= 0 && *auswahl_ < sichtbareKisten())
        return auswahl_;
    return std::nullopt;
}

// The selected box is left out, so no index is in both results. With no selection the comparison
// with the empty optional excludes nothing.
std::vector<std::int64_t> Laderaum3DKoordinator::leuchtendRot() const {
    std::vector<std::int64_t> rot;
    for (const std::int64_t i : rot_)
        if (i >= 0 && i < sichtbareKisten() && i != auswahl_)
            rot.push_back(i);
    return rot;
}

// Without saving and restoring these three values, each new load would bring its own preset,
// counter and swing and could move the camera.
void Laderaum3DKoordinator::setzeBild(const Laderaum3D& bild) {
    const Blick blick = bild_.blick;
    const std::int64_t zaehler = bild_.blickZaehler;
    const bool schwenken = bild_.schwenken;
    bild_ = bild;
    bild_.blick = blick;
    bild_.blickZaehler = zaehler;
    bild_.schwenken = schwenken;
    aktualisiere(bild_);
    emit bildGeaendert();
}

void Laderaum3DKoordinator::setzeBlickText(const QString& text) {
    // A text naming no preset changes nothing.
    const auto blick = blickAusText(text);
    if (!blick || *blick == bild_.blick)
        return;
    bild_.blick = *blick;
    aktualisiere(bild_);
    emit bildGeaendert();
}

void Laderaum3DKoordinator::setzeBlickZaehler(qint64 zaehler) {
    if (zaehler == bild_.blickZaehler)
        return;
    bild_.blickZaehler = zaehler;
    aktualisiere(bild_);
    emit bildGeaendert();
}

void Laderaum3DKoordinator::setzeSchwenken(bool an) {
    if (an == bild_.schwenken)
        return;
    bild_.schwenken = an;
    aktualisiere(bild_);
    emit bildGeaendert();
}

void Laderaum3DKoordinator::setzeGroesse(QSizeF groesse) {
    if (groesse == groesse_)
        return;
    groesse_ = groesse;
    emit groesseGeaendert();
    einpassen();
    // einpassen does nothing before the first description, but the camera's position and
    // magnification also depend on groesse_, so they are announced in any case.
    emit kameraGeaendert();
}

void Laderaum3DKoordinator::setzeObenFrei(double pixel) {
    if (pixel == obenFrei_)
        return;
    obenFrei_ = pixel;
    emit groesseGeaendert();
    einpassen();
    emit kameraGeaendert();
}

QVariantList Laderaum3DKoordinator::teile() const {
    QVariantList liste;
    liste.reserve(static_cast<qsizetype>(raumTeile_.size() + modellTeile_.size()));
    for (const auto& t : raumTeile_)
        liste.append(alsKarte(t));
    for (const auto& t : modellTeile_)
        liste.append(alsKarte(t));
    return liste;
}

// A count above the number of boxes means all of them and a negative one none: 12 with 8 boxes
// gives 8.
int Laderaum3DKoordinator::sichtbareKisten() const {
    return static_cast<int>(
        std::clamp<std::int64_t>(sichtbar_, 0, static_cast<std::int64_t>(kisten_.size())));
}

QVector3D Laderaum3DKoordinator::markePosition() const {
    return marke_ ? QVector3D(float(marke_->x / 1000), 0, float(marke_->y / 1000)) : QVector3D();
}

float Laderaum3DKoordinator::markeHoehe() const {
    return marke_ ? float(marke_->z / 1000) : 0;
}

float Laderaum3DKoordinator::kameraVergroesserung() const {
    return float(Laderaum3DKamera::vergroesserung(kamera_, groesse_));
}

float Laderaum3DKoordinator::kameraFern() const {
    if (!fahrzeug_)
        return 200;
    return float(Laderaum3DKamera::fern(kamera_, Laderaum3DKamera::halbeDiagonale(*fahrzeug_, rahmen_)));
}

// A miss also reaches the callback, as an empty optional. The callback gets the full 64-bit index,
// while the return value turns one that does not fit an int into -1.
int Laderaum3DKoordinator::klick(double x, double y) {
    const auto strahl = Laderaum3DKamera::strahl(kamera_, groesse_, QPointF(x, y));
    const auto kiste = Laderaum3DKamera::treffer(strahl, kisten_, sichtbar_);
    if (waehle_)
        waehle_(kiste);
    return kiste && *kiste <= std::numeric_limits<int>::max() ? static_cast<int>(*kiste) : -1;
}

void Laderaum3DKoordinator::drehe(double dx, double dy) {
    kameraSetzen(Laderaum3DKamera::gedreht(kamera_, dx, dy));
}

void Laderaum3DKoordinator::verschiebe(double dx, double dy) {
    kameraSetzen(Laderaum3DKamera::verschoben(kamera_, groesse_, dx, dy));
}

void Laderaum3DKoordinator::zoome(double faktor) {
    kameraSetzen(Laderaum3DKamera::gezoomt(kamera_, faktor));
}

// The pose comes from the total time since the start, not from a step per frame, so skipped frames
// do not slow the swing: 2500 ms give 2.5 s.
void Laderaum3DKoordinator::schwenkeWeiter() {
    if (schwenkt_)
        schwenkeZu(static_cast<double>(schwenkUhr_.elapsed()) / 1000.0);
}

void Laderaum3DKoordinator::schwenkeZu(double sekunden) {
    auto k = Laderaum3DKamera::geschwenkt(schwenkStart_, sekunden);
    // Scale and offset come from the current camera, so changes made to them during the swing are
    // kept; the rest follows from schwenkStart_ and the time.
    k.skala = kamera_.skala;
    k.versatz = kamera_.versatz;
    kameraSetzen(k);
}

QPointF Laderaum3DKoordinator::projiziere(QVector3D punkt) const {
    return Laderaum3DKamera::projiziere(kamera_, groesse_, punkt);
}

} // namespace TovaroApp
