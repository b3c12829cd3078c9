#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Schale/Anwendung.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QApplication>
#include <QSessionManager>

using namespace TovaroApp;

int main(int argc, char* argv[]) {
    behalteFreienSpeicher();
    // QApplication rather than QGuiApplication: Qt Charts in QML is built on the widgets module.
    QApplication app(argc, argv);
    const QStringList dokumente = uebergebeneDokumente(app.arguments());

    const Testumgebung test = Testumgebung::lesen();
    const Sprachwahl sprache(test.sprache.value_or(QString()));
    setzeOberflaechenformat();

    Anwendung anwendung(test, {}, dokumente);
    if (!anwendung.fenster())
        return 1;

    // Every way of quitting passes the quit guard: the window's close (in QML), the "Beenden" command and the
    // demonstration (through the delegate), and the end of the desktop session here, whose yes holds only for
    // the quit event that session end then sends to the application, which the delegate watches for.
    Anwendungsdelegat& schale = anwendung.schale();
    app.installEventFilter(&schale);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &schale, [&schale](QSessionManager& sitzung) {
        if (!schale.darfSitzungEnden(sitzung.allowsInteraction()))
            sitzung.cancel();
    });
    QObject::connect(&anwendung, &Anwendung::beendet, &app, [] { QCoreApplication::exit(0); });

    return app.exec();
}
