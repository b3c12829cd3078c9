#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Schale/Aktualisierung.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/FensterMelder.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSessionManager>

#include <memory>

using namespace TovaroApp;

namespace {

// The start task, once the window's content is shown: the demonstration when the test options name a scene
// (it plans by itself), else an optimization when they ask for one.
void startaufgabe(Arbeitsstand& stand) {
    const Testumgebung& test = stand.test();
    if (test.vorfuehrung)
        stand.vorfuehren(*test.vorfuehrung);
    else if (test.optimieren)
        stand.optimieren();
}

} // namespace

int main(int argc, char* argv[]) {
    // QApplication rather than QGuiApplication: Qt Charts in QML is built on the widgets module.
    QApplication app(argc, argv);
    const QStringList dokumente = uebergebeneDokumente(app.arguments());

    const Testumgebung test = Testumgebung::lesen();
    const Sprachwahl sprache(test.sprache.value_or(QString()));
    setzeOberflaechenformat();

    // Declared in this order so that they go in reverse: the window and its bindings before the workspace,
    // the workspace (with whatever still runs for it) before the application object.
    Anwendungsdelegat schale;
    auto stand = std::make_unique<Arbeitsstand>(test);
    Fensterseite fensterseite(schale);
    stand->setzeOberflaeche(&fensterseite);
    if (!test.aktiv)
        Aktualisierung::steuerung();

    QQmlApplicationEngine engine;
    if (!ladeHauptfenster(engine, stand.get(), &schale, test.erscheinung.value_or(QString())))
        return 1;
    QPointer<QQuickWindow> fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!fenster)
        return 1;
    fensterseite.setzeFenster(fenster);

    // Every way of quitting passes the quit guard: the window's close (in QML), the "Beenden" command and the
    // demonstration (through the delegate), and the end of the desktop session here.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &schale, [&schale](QSessionManager& sitzung) {
        if (sitzung.allowsInteraction() && !schale.darfBeenden())
            sitzung.cancel();
    });
    QObject::connect(&schale, &Anwendungsdelegat::beendenGenehmigt, &app, [&] {
        if (test.aktiv && test.ordner && fenster)
            fensterbildSichern(*fenster, *test.ordner);
        QCoreApplication::exit(0);
    });
    // A search or analysis still going is cancelled, and its thread joined, before the workspace goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, stand.get(), &Arbeitsstand::beenden);

    // When the window's content is first shown (its first frame; the signal comes from the render thread and
    // is queued to the main thread).
    QObject::connect(
        fenster, &QQuickWindow::frameSwapped, &app,
        [&] {
            schale.inhaltGezeigt(stand.get());
            FensterMelder::planen(&app, test.ordner, [fenster]() -> std::optional<std::uint64_t> {
                if (!fenster || !fenster->isVisible())
                    return std::nullopt;
                return static_cast<std::uint64_t>(fenster->winId());
            });
            startaufgabe(*stand);
            schale.dokumenteOeffnen(dokumente);
        },
        Qt::SingleShotConnection);

    return app.exec();
}
