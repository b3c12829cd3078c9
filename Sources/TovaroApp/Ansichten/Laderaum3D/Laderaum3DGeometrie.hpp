#pragma once

// The Qt Quick 3D objects that draw the scene builder's values: the instance tables of the boxes (one draw
// call for all boxes of a load; their material draws each box's outline on its faces), line geometries for
// the grid, the load space's outline and the marker, and the unit box the instanced boxes are made of. Used
// by LadeAnsicht.qml.

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <QList>
#include <QPointer>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/QQuick3DInstancing>

namespace TovaroApp {

// One row per drawn box, each the true size of its piece at its place, coloured by the scene builder:
// all boxes (as many as the loading order shows), or only the glowing ones (the selection; the boxes with
// violations), drawn a little larger over their boxes with a glowing material.
class KistenTabelle : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TovaroApp::Laderaum3DKoordinator* koordinator READ koordinator WRITE setzeKoordinator NOTIFY
                   koordinatorGeaendert)
    // Which rows: "alle" (default), "gewaehlt" or "rot"; any other text counts as "alle".
    Q_PROPERTY(QString auswahl READ auswahlText WRITE setzeAuswahlText NOTIFY auswahlGeaendert)
    // Rows drawn; a model with none is hidden by the view.
    Q_PROPERTY(int anzahl READ anzahl NOTIFY anzahlGeaendert)

  public:
    enum class Auswahl { alle, gewaehlt, rot };

    explicit KistenTabelle(QQuick3DObject* eltern = nullptr);

    Laderaum3DKoordinator* koordinator() const { return koordinator_; }
    void setzeKoordinator(Laderaum3DKoordinator* koordinator);
    Auswahl auswahl() const { return auswahl_; }
    void setzeAuswahl(Auswahl auswahl);
    QString auswahlText() const;
    void setzeAuswahlText(const QString& text);
    int anzahl() const { return anzahl_; }

  signals:
    void koordinatorGeaendert();
    void auswahlGeaendert();
    void anzahlGeaendert();

  protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

  private:
    void neuBauen();
    void sichtbarAnpassen();
    void setzeAnzahl(int anzahl);

    QPointer<Laderaum3DKoordinator> koordinator_;
    Auswahl auswahl_ = Auswahl::alle;
    QByteArray tabelle_;
    int zeilen_ = 0;
    int anzahl_ = 0;
};

// Line segments, two points each, drawn as lines.
class LinienGeometrie : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> punkte READ punkte WRITE setzePunkte NOTIFY punkteGeaendert)

  public:
    explicit LinienGeometrie(QQuick3DObject* eltern = nullptr);

    QList<QVector3D> punkte() const { return punkte_; }
    void setzePunkte(const QList<QVector3D>& punkte);

  signals:
    void punkteGeaendert();

  private:
    QList<QVector3D> punkte_;
};

// The twelve edges of the unit cube centred on the origin: scaled and placed like a box, it outlines it.
class KantenGeometrie : public LinienGeometrie {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit KantenGeometrie(QQuick3DObject* eltern = nullptr);
    static QList<QVector3D> kanten();
};

// The unit cube centred on the origin, with a normal per face.
class QuaderGeometrie : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit QuaderGeometrie(QQuick3DObject* eltern = nullptr);
};

} // namespace TovaroApp
