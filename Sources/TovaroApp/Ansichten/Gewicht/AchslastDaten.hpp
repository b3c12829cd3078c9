#pragma once

// The texts and figures of the axle-load group and its payload chart, rebuilt whenever the workspace
// changes.

#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"
#include "TovaroApp/Ansichten/Gewicht/AchslastTexte.hpp"

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantList>

namespace TovaroApp {

class AchslastDaten : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT
    // The group shows when the current vehicle has axle data.
    Q_PROPERTY(bool sichtbar READ sichtbar NOTIFY geaendert)
    Q_PROPERTY(bool inOrdnung READ inOrdnung NOTIFY geaendert)
    Q_PROPERTY(QString titel READ titel NOTIFY geaendert)
    // One map per axle group: text, kennung, wert (share of the width), strich (share, -1 without limit),
    // markiert.
    Q_PROPERTY(QVariantList zeilen READ zeilen NOTIFY geaendert)
    // The chart's axes in metres and tonnes.
    Q_PROPERTY(double xMin READ xMin NOTIFY geaendert)
    Q_PROPERTY(double xMax READ xMax NOTIFY geaendert)
    Q_PROPERTY(double yMin READ yMin NOTIFY geaendert)
    Q_PROPERTY(double yMax READ yMax NOTIFY geaendert)
    // The distance between the labels of the x axis, which start at 0.
    Q_PROPERTY(double xSchritt READ xSchritt NOTIFY geaendert)
    // The admissible payload curve (metres, tonnes), handed to the chart's series by kurveEintragen.
    Q_PROPERTY(int kurvenpunkte READ kurvenpunkte NOTIFY geaendert)
    // The shown load's point: its centre of gravity (m) and weight (t); green when the axles are in order.
    Q_PROPERTY(bool punktSichtbar READ punktSichtbar NOTIFY geaendert)
    Q_PROPERTY(double punktX READ punktX NOTIFY geaendert)
    Q_PROPERTY(double punktY READ punktY NOTIFY geaendert)
    // Below the chart: "nichts", "knopf", "knopfGesperrt" or "hinweis", with the button's label and the hint.
    Q_PROPERTY(QString schieben READ schieben NOTIFY geaendert)
    Q_PROPERTY(QString schiebeKnopf READ schiebeKnopf NOTIFY geaendert)
    Q_PROPERTY(QString schiebeHinweis READ schiebeHinweis CONSTANT)

  public:
    using StandLeser::StandLeser;

    bool sichtbar() const { return sichtbar_; }
    bool inOrdnung() const { return inOrdnung_; }
    QString titel() const { return AchslastAnzeige::titel(inOrdnung_); }
    QVariantList zeilen() const { return zeilen_; }
    double xMin() const { return bereich_.xMin; }
    double xMax() const { return bereich_.xMax; }
    double yMin() const { return bereich_.yMin; }
    double yMax() const { return bereich_.yMax; }
    double xSchritt() const { return bereich_.xSchritt; }
    int kurvenpunkte() const { return static_cast<int>(kurve_.size()); }
    bool punktSichtbar() const { return punkt_.has_value(); }
    double punktX() const { return punkt_ ? punkt_->x() : 0; }
    double punktY() const { return punkt_ ? punkt_->y() : 0; }
    QString schieben() const { return schieben_; }
    QString schiebeKnopf() const { return schiebeKnopf_; }
    QString schiebeHinweis() const { return AchslastAnzeige::schiebeHinweis(); }

    // Replace the points of a chart series (an XY series of Qt Charts) by the curve, or by the shown load's
    // point (none without it).
    Q_INVOKABLE void kurveEintragen(QObject* reihe) const;
    Q_INVOKABLE void punktEintragen(QObject* reihe) const;

  private:
    void aktualisieren() override;

    bool sichtbar_ = false;
    bool inOrdnung_ = true;
    QVariantList zeilen_;
    AchslastAnzeige::Bereich bereich_;
    QList<QPointF> kurve_;
    std::optional<QPointF> punkt_;
    QString schieben_;
    QString schiebeKnopf_;
};

} // namespace TovaroApp
