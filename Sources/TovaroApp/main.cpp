#include "TovaroApp/TovaroApp.hpp"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

namespace {

// TEMPORARY: stands in for the demonstration mode until it exists. In test mode with a demonstration scene
// set, the window grabs itself into $TOVARO_ORDNER/fenster.png and the application quits 3 s after the first
// frame, so ./run.sh without a display ends by itself. The demonstration mode replaces this function.
void beendeVorfuehrungVorlaeufig(QApplication& app, QQuickWindow& fenster) {
    if (qEnvironmentVariable("TOVARO_TEST") != QLatin1String("1") ||
        qEnvironmentVariable("TOVARO_VORFUEHRUNG").isEmpty())
        return;
    QObject::connect(
        &fenster, &QQuickWindow::frameSwapped, &app,
        [&app, &fenster] {
            QTimer::singleShot(3000, &app, [&app, &fenster] {
                const QString ordner = qEnvironmentVariable("TOVARO_ORDNER");
                if (!ordner.isEmpty())
                    fenster.grabWindow().save(QDir(ordner).filePath(QStringLiteral("fenster.png")));
                app.quit();
            });
        },
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char* argv[]) {
    // QApplication rather than QGuiApplication: Qt Charts in QML is built on the widgets module.
    QApplication app(argc, argv);
    TovaroApp::setzeOberflaechenformat();

    QQmlApplicationEngine engine;
    if (!TovaroApp::ladeHauptfenster(engine))
        return 1;
    if (auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()))
        beendeVorfuehrungVorlaeufig(app, *fenster);
    return app.exec();
}
