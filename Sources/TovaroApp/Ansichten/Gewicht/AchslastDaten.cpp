/*
 * Gathers what the axle-load group and its chart show from the workspace and publishes it to QML
 * in one step. aktualisieren builds the new values in locals, compares them with the members
 * behind the property getters and, on a difference, stores them all and emits the one signal they
 * share. The chart's series are filled separately: a series passed to kurveEintragen or
 * punktEintragen receives the points last stored.
 */
#include "TovaroApp/Ansichten/Gewicht/AchslastDaten.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QVariantMap>
#include <QXYSeries>

#include <cmath>

namespace TovaroApp {

namespace {

QString schiebenText(AchslastAnzeige::Schieben s) {
    using S = AchslastAnzeige::Schieben;
    switch (s) {
    case S::knopf:
        return QStringLiteral("knopf");
    case S::knopfGesperrt:
        return QStringLiteral("knopfGesperrt");
    case S::hinweis:
        return QStringLiteral("hinweis");
    case S::nichts:
        break;
    }
    return QStringLiteral("nichts");
}

void eintragen(QObject* reihe, const QList<QPointF>& punkte) {
    // A null object, or one that is no XY series, gives a null cast and is left alone.
    if (auto* xy = qobject_cast<QXYSeries*>(reihe))
        xy->replace(punkte);
}

} // namespace

void AchslastDaten::aktualisieren() {
    // These starting values are also the result without a workspace or axle data: group hidden, no
    // rows, no curve, so a former vehicle's figures do not linger.
    bool sichtbar = false, inOrdnung = true;
    QVariantList zeilen;
    AchslastAnzeige::Bereich bereich;
    QList<QPointF> kurve;
    std::optional<QPointF> punkt;
    QString schieben = QStringLiteral("nichts"), knopf;
    if (const Arbeitsstand* a = stand()) {
        const auto& fahrzeug = a->aktuellesFahrzeug();
        const auto& achslasten = a->aktuelleAchslasten();
        if (fahrzeug.achsen && achslasten) {
            sichtbar = true;
            inOrdnung = achslasten->inOrdnung();
            for (const auto& p : achslasten->posten) {
                const auto b = AchslastAnzeige::balken(p);
                zeilen.append(QVariantMap{
                    {QStringLiteral("text"), AchslastAnzeige::zeile(p, fahrzeug.achsen->art)},
                    {QStringLiteral("kennung"),
                     QStringLiteral("achslast-") + QString::fromLatin1(TovaroKern::name(p.groesse))},
                    {QStringLiteral("wert"), b.wert},
                    {QStringLiteral("strich"), b.strich.value_or(-1)},
                    {QStringLiteral("markiert"), b.markiert},
                });
            }
            const auto& punkte = a->kurve();
            // The chart cannot draw a point that is no finite number (axle data of a hand-edited document).
            for (const auto& p : punkte)
                if (std::isfinite(p.x) && std::isfinite(p.gmax))
                    kurve.append({p.x / 1000, p.gmax / 1000});
            // The shown load's point; none without a load or without a centre of gravity.
            const auto& kz = a->aktuelleKennzahlen();
            const auto schwerpunkt = kz ? kz->schwerpunkt : std::nullopt;
            const double gewicht = kz ? kz->gewicht : 0;
            if (schwerpunkt && std::isfinite(schwerpunkt->x) && std::isfinite(gewicht))
                punkt = QPointF(schwerpunkt->x / 1000, gewicht / 1000);
            // Gets the curve unfiltered and not yet divided by 1000; diagrammBereich does both
            // itself.
            bereich = AchslastAnzeige::diagrammBereich(punkte, schwerpunkt, gewicht);
            const auto& verschiebung = a->verschiebung();
            schieben = schiebenText(AchslastAnzeige::schieben(
                verschiebung, inOrdnung, a->aktuelleLadung() != nullptr, a->vergleichEinfach()));
            if (verschiebung)
                knopf = AchslastAnzeige::schiebeKnopf(*verschiebung);
        }
    }
    // Must precede the moves below, which may empty the locals. Equal values end here without a
    // signal, so QML does not re-evaluate its bindings for workspace changes that leave the group
    // as it was.
    if (sichtbar == sichtbar_ && inOrdnung == inOrdnung_ && zeilen == zeilen_ && bereich == bereich_ &&
        kurve == kurve_ && punkt == punkt_ && schieben == schieben_ && knopf == schiebeKnopf_)
        return;
    sichtbar_ = sichtbar;
    inOrdnung_ = inOrdnung;
    zeilen_ = std::move(zeilen);
    bereich_ = bereich;
    kurve_ = std::move(kurve);
    punkt_ = punkt;
    schieben_ = std::move(schieben);
    schiebeKnopf_ = std::move(knopf);
    // Emitted last, because receivers read the getters and must find all members in the new state.
    emit geaendert();
}

void AchslastDaten::kurveEintragen(QObject* reihe) const {
    eintragen(reihe, kurve_);
}

// Without a point the empty list clears the series, so a former load's point does not stay in the
// chart.
void AchslastDaten::punktEintragen(QObject* reihe) const {
    eintragen(reihe, punkt_ ? QList<QPointF>{*punkt_} : QList<QPointF>{});
}

} // namespace TovaroApp
