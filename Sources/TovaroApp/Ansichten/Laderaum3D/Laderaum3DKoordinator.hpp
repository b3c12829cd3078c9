#pragma once

// The scene builder of one 3D picture: it takes `Laderaum3D` descriptions and keeps what the 3D view draws
// up to date with as little rebuilding as possible. The room (floor, grid, walls, obstacles, outline) and
// the vehicle or pallet model are built again only when the room signature changes, the boxes only when the
// load signature changes; the loading-order count, the glow of the selected and the violating boxes, the
// centre-of-gravity marker and the swing are cheap updates. It also owns the camera, so a click is tested
// in C++ against exactly what is shown.
//
// Usage: LadeAnsicht.qml makes one per view and binds `bild`, `blick`, `blickZaehler`, `schwenken`,
// `groesse` and `obenFrei`; C++ may call `aktualisiere` directly (the tests do). No graphics device is
// needed: everything here is values and signals, the drawing is QML's.

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKamera.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DSzene.hpp"

#include <QElapsedTimer>
#include <QObject>
#include <QQuaternion>
#include <QSizeF>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace TovaroApp {

class Laderaum3DKoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // --- inputs from the view ---
    Q_PROPERTY(TovaroApp::Laderaum3D bild READ bild WRITE setzeBild NOTIFY bildGeaendert)
    // The camera preset, its reset counter and the swing come from the view's own properties and override
    // those of `bild`, so that a camera change never copies the load.
    Q_PROPERTY(QString blick READ blickText WRITE setzeBlickText NOTIFY bildGeaendert)
    Q_PROPERTY(qint64 blickZaehler READ blickZaehler WRITE setzeBlickZaehler NOTIFY bildGeaendert)
    Q_PROPERTY(bool schwenken READ schwenken WRITE setzeSchwenken NOTIFY bildGeaendert)
    // The view's size in logical pixels; every change fits the camera again.
    Q_PROPERTY(QSizeF groesse READ groesse WRITE setzeGroesse NOTIFY groesseGeaendert)
    // The strip at the top of the view, in logical pixels, that the fitted picture leaves free (the
    // toolbar over it); every change fits the camera again.
    Q_PROPERTY(double obenFrei READ obenFrei WRITE setzeObenFrei NOTIFY groesseGeaendert)

    // --- room and model, rebuilt with the room signature ---
    // One map per part: form ("quader", "zylinder"), position, skalierung (for the built-in meshes of 100
    // units), drehung (degrees), farbe, licht (0 matt, 1 glaenzend, 2 flach), deckkraft, leuchten (emissive
    // factor), beidseitig.
    Q_PROPERTY(QVariantList teile READ teile NOTIFY raumGeaendert)
    // Line ends of the floor grid, two per line.
    Q_PROPERTY(QList<QVector3D> gitter READ gitter NOTIFY raumGeaendert)
    // The load space's extents (L, H, B) in metres, for its outline.
    Q_PROPERTY(QVector3D raumGroesse READ raumGroesse NOTIFY raumGeaendert)

    // --- boxes: the tables themselves are KistenTabelle objects that read `kisten()` ---
    Q_PROPERTY(int kistenzahl READ kistenzahl NOTIFY kistenGeaendert)
    Q_PROPERTY(int sichtbareKisten READ sichtbareKisten NOTIFY sichtbarGeaendert)

    // --- centre-of-gravity marker ---
    Q_PROPERTY(bool markeSichtbar READ markeSichtbar NOTIFY markeGeaendert)
    Q_PROPERTY(QVector3D markePosition READ markePosition NOTIFY markeGeaendert)
    Q_PROPERTY(float markeHoehe READ markeHoehe NOTIFY markeGeaendert)
    // The plumb line's length: the height, at least 1 mm.
    Q_PROPERTY(float markeLot READ markeLot NOTIFY markeGeaendert)

    // --- camera ---
    Q_PROPERTY(QVector3D kameraPosition READ kameraPosition NOTIFY kameraGeaendert)
    Q_PROPERTY(QQuaternion kameraDrehung READ kameraDrehung NOTIFY kameraGeaendert)
    Q_PROPERTY(float kameraVergroesserung READ kameraVergroesserung NOTIFY kameraGeaendert)
    Q_PROPERTY(float kameraNah READ kameraNah CONSTANT)
    Q_PROPERTY(float kameraFern READ kameraFern NOTIFY kameraGeaendert)
    Q_PROPERTY(bool schwenkt READ schwenkt NOTIFY schwenktGeaendert)

  public:
    explicit Laderaum3DKoordinator(QObject* eltern = nullptr);

    // Brings the scene up to date with a description, its own camera preset, counter and swing included.
    void aktualisiere(const Laderaum3D& bild);

    // ---- what the view draws ----
    const std::vector<Szenenteil>& raumTeile() const { return raumTeile_; }
    const std::vector<Szenenteil>& modellTeile() const { return modellTeile_; }
    const std::vector<Laderaum3DSzene::Kiste>& kisten() const { return kisten_; }
    // The boxes that glow: the selection (if shown) and the shown boxes with violations besides it.
    std::optional<std::int64_t> leuchtendeAuswahl() const;
    std::vector<std::int64_t> leuchtendRot() const;
    const Fahrzeugmodell::Rahmen& rahmen() const { return rahmen_; }
    // The box around everything drawn of room and model, which the camera fits into the view.
    const Laderaum3DKamera::Kasten& kasten() const { return kasten_; }
    const Laderaum3DKamera::Kamera& kamera() const { return kamera_; }
    // How often the room and the boxes were built (for tests of the rebuild rules).
    int raumBauten() const { return raumBauten_; }
    int ladungBauten() const { return ladungBauten_; }

    // ---- QML properties ----
    const Laderaum3D& bild() const { return bild_; }
    void setzeBild(const Laderaum3D& bild);
    QString blickText() const { return text(bild_.blick); }
    void setzeBlickText(const QString& text);
    qint64 blickZaehler() const { return bild_.blickZaehler; }
    void setzeBlickZaehler(qint64 zaehler);
    bool schwenken() const { return bild_.schwenken; }
    void setzeSchwenken(bool an);
    QSizeF groesse() const { return groesse_; }
    void setzeGroesse(QSizeF groesse);
    double obenFrei() const { return obenFrei_; }
    void setzeObenFrei(double pixel);
    QVariantList teile() const;
    QList<QVector3D> gitter() const { return gitter_; }
    QVector3D raumGroesse() const { return raumGroesse_; }
    int kistenzahl() const { return static_cast<int>(kisten_.size()); }
    int sichtbareKisten() const;
    bool markeSichtbar() const { return marke_.has_value(); }
    QVector3D markePosition() const;
    float markeHoehe() const;
    float markeLot() const { return std::max(markeHoehe(), 0.001f); }
    QVector3D kameraPosition() const { return Laderaum3DKamera::augpunkt(kamera_, groesse_); }
    QQuaternion kameraDrehung() const { return Laderaum3DKamera::drehung(kamera_); }
    float kameraVergroesserung() const;
    float kameraNah() const { return float(Laderaum3DKamera::nah); }
    float kameraFern() const;
    bool schwenkt() const { return schwenkt_; }

    // ---- pointer input (view coordinates in logical pixels) ----
    // Picks the nearest shown box under the point, calls the description's `waehle` with it (or with none)
    // and returns its index, -1 for none.
    Q_INVOKABLE int klick(double x, double y);
    Q_INVOKABLE void drehe(double dx, double dy);
    Q_INVOKABLE void verschiebe(double dx, double dy);
    Q_INVOKABLE void zoome(double faktor);
    // One frame of the swing: the camera where the swing is now.
    Q_INVOKABLE void schwenkeWeiter();
    // The camera `sekunden` after the swing (re)started.
    void schwenkeZu(double sekunden);
    // Where a scene point appears in the view.
    Q_INVOKABLE QPointF projiziere(QVector3D punkt) const;

  signals:
    void bildGeaendert();
    void groesseGeaendert();
    void raumGeaendert();
    void kistenGeaendert();
    void sichtbarGeaendert();
    void glanzGeaendert();
    void markeGeaendert();
    void kameraGeaendert();
    void schwenktGeaendert();

  private:
    void baueRaum(const TovaroKern::Fahrzeug& fahrzeug);
    void baueModell(const TovaroKern::Fahrzeug& fahrzeug, const Laderaum3D& bild);
    void baueLadung(const Laderaum3D& bild);
    void setzeKamera();
    void einpassen();
    void schwenkenStarten();
    void kameraSetzen(const Laderaum3DKamera::Kamera& kamera);

    Laderaum3D bild_;
    QSizeF groesse_;
    double obenFrei_ = 0;

    // The fields of the scene builder, with their values before the first description.
    std::optional<TovaroKern::Fahrzeug> fahrzeug_;
    Blick blick_ = Blick::schraeg;
    std::int64_t zaehler_ = -1;
    Fahrzeugmodell::Rahmen rahmen_;
    Laderaum3DKamera::Kasten kasten_;
    bool schwenkt_ = false;
    std::function<void(std::optional<std::int64_t>)> waehle_;
    std::optional<Laderaum3DSzene::RaumSignatur> raumSignatur_;
    std::optional<Laderaum3DSzene::LadungSignatur> ladungSignatur_;
    std::vector<Laderaum3DSzene::Kiste> kisten_;
    std::int64_t sichtbar_ = Laderaum3D::alle;
    std::optional<TovaroKern::Schwerpunkt> marke_;
    std::optional<std::int64_t> auswahl_;
    std::set<std::int64_t> rot_;

    std::vector<Szenenteil> raumTeile_;
    std::vector<Szenenteil> modellTeile_;
    QList<QVector3D> gitter_;
    QVector3D raumGroesse_;
    Laderaum3DKamera::Kamera kamera_;
    // Where the swing started and since when.
    Laderaum3DKamera::Kamera schwenkStart_;
    QElapsedTimer schwenkUhr_;

    int raumBauten_ = 0;
    int ladungBauten_ = 0;
};

} // namespace TovaroApp
