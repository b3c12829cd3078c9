#pragma once

// The descriptions QML hands to LadeAnsicht, built from the workspace whenever what they show changes.
//
// Usage:
//     LadeBild { id: quelle; stand: haupt.stand }            // the shown load of the centre pane
//     PalettenBild { id: palette; stand: haupt.stand; auswahl: blatt.auswahl }   // the shown pallet
//     LadeAnsicht { bild: quelle.bild; ... }
//
// A burst of workspace signals (one edit notifies several fields) makes one new description, built when it
// is read.

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

// Common part: follows a workspace, marks the description stale on the given signals and announces a new
// one once per burst.
class Laderaum3DQuelle : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The workspace (an Arbeitsstand; any other object counts as none).
    Q_PROPERTY(QObject* stand READ standObjekt WRITE setzeStandObjekt NOTIFY standGeaendert)
    Q_PROPERTY(TovaroApp::Laderaum3D bild READ bild NOTIFY bildGeaendert)

  public:
    using QObject::QObject;

    Arbeitsstand* stand() const { return stand_; }
    void setzeStand(Arbeitsstand* stand);
    QObject* standObjekt() const { return stand_; }
    void setzeStandObjekt(QObject* stand) { setzeStand(qobject_cast<Arbeitsstand*>(stand)); }
    const Laderaum3D& bild() const;

  signals:
    void standGeaendert();
    void bildGeaendert();

  protected:
    // The description for the current workspace (never called without one).
    virtual Laderaum3D baue(const Arbeitsstand& stand) const = 0;
    // The workspace signals after which the description may read differently.
    virtual void verbinde(Arbeitsstand& stand) = 0;
    // Marks the description stale and announces it once for all changes up to the next event loop turn.
    void veraltet();

  private:
    QPointer<Arbeitsstand> stand_;
    mutable Laderaum3D bild_;
    mutable bool veraltet_ = true;
    bool gemeldet_ = false;
};

// The shown load of the workspace (Laderaum3D::ausArbeitsstand).
class LadeBild : public Laderaum3DQuelle {
    Q_OBJECT
    QML_ELEMENT

  public:
    using Laderaum3DQuelle::Laderaum3DQuelle;

  protected:
    Laderaum3D baue(const Arbeitsstand& stand) const override;
    void verbinde(Arbeitsstand& stand) override;
};

// The pallet the workspace shows in the packed-pallet sheet (Laderaum3D::fuerPalette), with the sheet's own
// selected carton; without a shown pallet the empty description.
class PalettenBild : public Laderaum3DQuelle {
    Q_OBJECT
    QML_ELEMENT
    // -1: no carton selected.
    Q_PROPERTY(int auswahl READ auswahl WRITE setzeAuswahl NOTIFY auswahlGeaendert)

  public:
    using Laderaum3DQuelle::Laderaum3DQuelle;

    int auswahl() const { return auswahl_; }
    void setzeAuswahl(int auswahl);

  signals:
    void auswahlGeaendert();

  protected:
    Laderaum3D baue(const Arbeitsstand& stand) const override;
    void verbinde(Arbeitsstand& stand) override;

  private:
    int auswahl_ = -1;
};

} // namespace TovaroApp
