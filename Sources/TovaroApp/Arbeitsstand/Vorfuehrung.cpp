/*
 * Plays a demonstration scene on the workspace as a chain of timed steps. Each step does its part
 * and asks the clock to call the next, so control goes back to the event loop in between. The
 * optimization has to finish before the scene is shown, which is why the chain polls for its end.
 * The clock can be exchanged, which lets the same chain run without real time passing.
 */
#include "TovaroApp/Arbeitsstand/Vorfuehrung.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace TovaroApp {

void Timeruhr::warte(double sekunden, QObject* kontext, std::function<void()> weiter) {
    QTimer::singleShot(std::chrono::milliseconds(std::llround(sekunden * 1000)), kontext, std::move(weiter));
}

void Arbeitsstand::vorfuehren(const QString& szene, std::shared_ptr<Vorfuehrungsuhr> uhr) {
    if (!uhr)
        uhr = std::make_shared<Timeruhr>();
    (new Vorfuehrung(*this, szene, std::move(uhr)))->starten();
}

Vorfuehrung::Vorfuehrung(Arbeitsstand& stand, QString szene, std::shared_ptr<Vorfuehrungsuhr> uhr)
    : QObject(&stand), stand_(stand), szene_(std::move(szene)), uhr_(std::move(uhr)) {}

void Vorfuehrung::warte(double sekunden, void (Vorfuehrung::*weiter)()) {
    // The script object is also the context, so the clock drops the call once the object is gone
    // and the captured pointer is not used after that.
    uhr_->warte(sekunden, this, [this, weiter] { (this->*weiter)(); });
}

void Vorfuehrung::starten() {
    if (auto* fenster = stand_.oberflaeche())
        fenster->bildschirmFuellen();
    if (stand_.projekt().typen.empty())
        stand_.beispielLaden();
    if (szene_ == QStringLiteral("c")) {
        TovaroKern::LSVA lsva; // the default tariffs
        lsva.kilometer = 250;
        lsva.kategorie = 3;
        stand_.lsvaAendern(lsva);
    }
    warte(1.5, &Vorfuehrung::losfahren);
}

void Vorfuehrung::losfahren() {
    stand_.setzeSchwenken(true);
    stand_.optimieren();
    laufAbwarten();
}

// Polls every 0.2 seconds. A run that did not start counts as finished too, so the demonstration
// moves on either way.
void Vorfuehrung::laufAbwarten() {
    if (stand_.laeuft())
        warte(0.2, &Vorfuehrung::laufAbwarten);
    else
        warte(0.8, &Vorfuehrung::szeneZeigen);
}

void Vorfuehrung::szeneZeigen() {
    if (szene_ == QStringLiteral("a")) {
        const auto* ladung = stand_.aktuelleLadung();
        schritte_ = ladung ? static_cast<std::int64_t>(ladung->platzierungen.size()) : 0;
        // Aims at about 80 steps of 0.1 seconds: 400 placements appear 5 at a time. Below 160 the
        // width is 1, and the lower limit keeps small loads from getting a width of 0, which would
        // never end.
        weite_ = std::max<std::int64_t>(schritte_ / 80, 1);
        naechster_ = 1;
        stand_.setzeSichtbar(0);
        warte(0.6, &Vorfuehrung::schritt);
    } else if (szene_ == QStringLiteral("b")) {
        stand_.setzeScrollZiel(QStringLiteral("achslast-anker"));
        warte(9, &Vorfuehrung::ende);
    } else if (szene_ == QStringLiteral("c")) {
        stand_.setzeScrollZiel(QStringLiteral("lsva-anker"));
        warte(9, &Vorfuehrung::ende);
    } else {
        warte(9, &Vorfuehrung::ende);
    }
}

void Vorfuehrung::schritt() {
    if (naechster_ <= schritte_) {
        stand_.setzeSichtbar(naechster_);
        naechster_ += weite_;
        warte(0.1, &Vorfuehrung::schritt);
        return;
    }
    // The stride can miss the last pieces: with 170 placements and width 2 the final step shows
    // 169, and this call brings in the rest.
    stand_.setzeSichtbar(Arbeitsstand::alle);
    warte(4, &Vorfuehrung::ende);
}

void Vorfuehrung::ende() {
    // In test mode, where the demonstration runs, quitting asks no save question.
    if (auto* fenster = stand_.oberflaeche())
        fenster->beenden();
    // Deletion is deferred because this method runs inside a callback bound to this very object.
    deleteLater();
}

} // namespace TovaroApp
