#include "TovaroApp/Schale/Anwendung.hpp"

#include "TovaroApp/Schale/Aktualisierung.hpp"
#include "TovaroApp/Schale/FensterMelder.hpp"

#include <QCoreApplication>

namespace TovaroApp {

Anwendung::Anwendung(const Testumgebung& test, const Arbeitsstand::Quellen& quellen, QStringList dokumente)
    : stand_(std::make_unique<Arbeitsstand>(test, quellen)), fensterseite_(schale_) {
    stand_->setzeOberflaeche(&fensterseite_);
    if (!test.aktiv)
        Aktualisierung::steuerung();

    if (!ladeHauptfenster(engine_, stand_.get(), &schale_, test.erscheinung.value_or(QString())))
        return;
    fenster_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
    if (!fenster_)
        return;
    fensterseite_.setzeFenster(fenster_);

    connect(&schale_, &Anwendungsdelegat::beendenGenehmigt, this, [this] {
        const Testumgebung& t = stand_->test();
        if (t.aktiv && t.ordner && fenster_) {
            // The picture shows the plan as one meets it, not a confirmation still open over its middle (a
            // demonstration ends with "Ladeplan gesichert." when it exports): the alert closes first.
            stand_->setzeMeldung(std::nullopt);
            fensterbildSichern(*fenster_, *t.ordner);
        }
        emit beendet();
    });
    // A search or analysis still going is cancelled, and its thread joined, before the workspace goes.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, stand_.get(),
            &Arbeitsstand::beenden);
    // The first frame of the window's content (the signal comes from the render thread and is queued here).
    connect(
        fenster_, &QQuickWindow::frameSwapped, this, [this, dokumente] { ersterInhalt(dokumente); },
        Qt::SingleShotConnection);
}

void Anwendung::ersterInhalt(const QStringList& dokumente) {
    schale_.inhaltGezeigt(stand_.get());
    QPointer<QQuickWindow> fenster = fenster_;
    FensterMelder::planen(this, stand_->test().ordner, [fenster]() -> std::optional<std::uint64_t> {
        if (!fenster || !fenster->isVisible())
            return std::nullopt;
        return static_cast<std::uint64_t>(fenster->winId());
    });
    // The start task: the demonstration when the test options name a scene (it plans by itself), else an
    // optimization when they ask for one.
    const Testumgebung& test = stand_->test();
    if (test.vorfuehrung)
        stand_->vorfuehren(*test.vorfuehrung);
    else if (test.optimieren)
        stand_->optimieren();
    schale_.dokumenteOeffnen(dokumente);
}

} // namespace TovaroApp
