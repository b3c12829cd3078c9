/*
 * Decides whether a quit, a session end or a handed-over document may go ahead, and holds a quit
 * or a document back while a CSV take-over runs. A granted quit stays granted, whereas the yes to
 * a session end is spent by one quit event or dropped by the next request of either kind. When a
 * take-over ends, a queued call sends what waited through the ordinary entry points again, so
 * their checks run afresh.
 */
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"
#include "TovaroApp/Schale/Aktualisierung.hpp"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace TovaroApp {

Anwendungsdelegat::Anwendungsdelegat(QObject* eltern) : QObject(eltern) {}

void Anwendungsdelegat::inhaltGezeigt(Arbeitsstand* stand) {
    if (stand_ || !stand)
        return;
    stand_ = stand;
    connect(stand, &Arbeitsstand::csvUebernahmeBeendet, this, [this](Arbeitsstand::Uebernahmeende ende) {
        if (ende == Arbeitsstand::Uebernahmeende::abgelehnt)
            beendenWartet_ = false;
        // Next in the event queue: the workspace's operation that took the outcome ends first.
        if (beendenWartet_ || dokumentWartet_)
            QMetaObject::invokeMethod(this, &Anwendungsdelegat::nachDerUebernahme, Qt::QueuedConnection);
    });
}

bool Anwendungsdelegat::darfBeenden() {
    // The user's own quit: a yes to a session end that did not follow is no longer meant.
    sitzungsendeGewaehrt_ = false;
    if (beendenGewaehrt_ || !stand_)
        return beendenGewaehrt_ = true;
    if (stand_->csvUebernahmeLaeuft()) {
        beendenWartet_ = true;
        return false;
    }
    return beendenGewaehrt_ = nichtsGehtVerloren();
}

void Anwendungsdelegat::beenden() {
    if (darfBeenden())
        emit beendenGenehmigt();
}

bool Anwendungsdelegat::darfSitzungEnden(bool fragenErlaubt) {
    sitzungsendeGewaehrt_ = false;
    if (!fragenErlaubt || !stand_)
        return true;
    if (stand_->csvUebernahmeLaeuft())
        return false;
    return sitzungsendeGewaehrt_ = nichtsGehtVerloren();
}

bool Anwendungsdelegat::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::Quit || ziel != QCoreApplication::instance() || !sitzungsendeGewaehrt_)
        return QObject::eventFilter(ziel, ereignis);
    // Cleared before the signal, so one yes serves one quit event. Returning true keeps Qt from
    // handling the event, which leaves ending the application to the receiver of the signal.
    sitzungsendeGewaehrt_ = false;
    emit beendenGenehmigt();
    return true;
}

bool Anwendungsdelegat::nichtsGehtVerloren() {
    if (!stand_->geaendert() || stand_->test().aktiv)
        return true;
    return stand_->fragenUndSichern();
}

void Anwendungsdelegat::dokumenteOeffnen(const QStringList& dateien) {
    if (dateien.isEmpty() || !stand_)
        return;
    if (stand_->csvUebernahmeLaeuft()) {
        dokumentWartet_ = dateien.constFirst();
        return;
    }
    if (stand_->fragenUndSichern())
        stand_->oeffnen(dateien.constFirst());
}

void Anwendungsdelegat::nachDerUebernahme() {
    // Another take-over started meanwhile: all of it waits for that one.
    if (!stand_ || stand_->csvUebernahmeLaeuft())
        return;
    // The flag is cleared before the quit is tried again, so a cancelled save question leaves no
    // quit waiting and the document still gets its turn.
    if (std::exchange(beendenWartet_, false)) {
        beenden();
        if (beendenGewaehrt_)
            return;
    }
    // Emptied before the call, because dokumenteOeffnen() stores the path again if yet another
    // take-over is running by then.
    if (const auto datei = std::exchange(dokumentWartet_, std::nullopt))
        dokumenteOeffnen({*datei});
}

void Anwendungsdelegat::ladeplanExportieren() {
    if (stand_ && stand_->oberflaeche())
        stand_->oberflaeche()->ladeplanExportieren(*stand_, std::nullopt);
}

QString Anwendungsdelegat::aktualisierungsTitel() const {
    return Aktualisierung::menueText();
}

void Anwendungsdelegat::nachUpdatesSuchen() {
    const QString antwort = Aktualisierung::steuerung().nachUpdatesSuchen();
    if (stand_)
        stand_->setzeMeldung(antwort);
}

} // namespace TovaroApp
