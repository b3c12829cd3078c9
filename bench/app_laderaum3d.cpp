// Cost of the 3D view for loads of 100, 1,000 and 5,000 boxes: the time of one frame while the camera swings
// (every frame draws the whole scene) and the time from handing the view a changed load until that load is
// on screen. Run under a display (xvfb-run with Mesa's software renderer is the slow case that counts).

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr char fensterQml[] = R"(
import QtQuick
import Tovaro

Window {
    width: 1000; height: 650; visible: true
    LadeAnsicht { objectName: "ansicht"; anchors.fill: parent }
}
)";

// `n` boxes of 200 mm in rows across a 13.6 m trailer, stacked; `versatz` moves every box (a changed load).
TovaroApp::Laderaum3D ladung(int n, std::int64_t versatz) {
    TovaroApp::Laderaum3D bild;
    bild.fahrzeug.name = "Sattel";
    bild.fahrzeug.laenge = 13600;
    bild.fahrzeug.breite = 2480;
    bild.fahrzeug.hoehe = 2700;
    bild.fahrzeug.aufbau = "sattelzug";
    bild.mitFahrzeug = true;
    for (int t = 0; t < 5; ++t) {
        TovaroKern::Pakettyp typ;
        typ.name = "T";
        typ.laenge = typ.breite = typ.hoehe = 200;
        typ.anzahl = n;
        bild.typen.push_back(typ);
    }
    bild.ladung = TovaroKern::Ladung{};
    const int quer = 12, hoch = 13;
    for (int i = 0; i < n; ++i) {
        const std::int64_t x = i / (quer * hoch), y = i % quer, z = (i / quer) % hoch;
        bild.ladung->platzierungen.push_back(
            {{i % 5, i}, {x * 200 + versatz, y * 200, z * 200, 200, 200, 200}});
    }
    bild.schwenken = true;
    return bild;
}

// Waits for `n` frames and returns the mean time of one, in ms.
double bildzeit(QQuickWindow& fenster, int n) {
    int bilder = 0;
    QElapsedTimer uhr;
    auto verbindung = QObject::connect(&fenster, &QQuickWindow::frameSwapped, [&] {
        if (bilder++ == 0)
            uhr.start();
    });
    while (bilder <= n)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(verbindung);
    return double(uhr.nsecsElapsed()) / 1e6 / n;
}

// Hands the view a load and returns the ms until it is on screen.
double neuAufbau(QQuickWindow& fenster, QQuickItem& ansicht, const TovaroApp::Laderaum3D& bild) {
    bool gezeigt = false;
    QElapsedTimer uhr;
    uhr.start();
    ansicht.setProperty("bild", QVariant::fromValue(bild));
    const double aktualisiert = double(uhr.nsecsElapsed()) / 1e6;
    auto verbindung = QObject::connect(&fenster, &QQuickWindow::frameSwapped, [&] { gezeigt = true; });
    fenster.requestUpdate();
    while (!gezeigt)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(verbindung);
    std::printf("    scene builder alone: %.2f ms\n", aktualisiert);
    return double(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    // As the application does; without it a software renderer spends most of a 5,000-box frame faulting in
    // pages (`--ohne-speicher` shows that case).
    bool mitSpeicher = true;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--ohne-speicher")
            mitSpeicher = false;
    if (mitSpeicher)
        TovaroApp::behalteFreienSpeicher();
    QGuiApplication app(argc, argv);
    TovaroApp::setzeOberflaechenformat();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent komponente(&engine);
    komponente.setData(fensterQml, QUrl(QStringLiteral("qrc:/bench/Laderaum3D.qml")));
    std::unique_ptr<QQuickWindow> fenster(qobject_cast<QQuickWindow*>(komponente.create()));
    if (!fenster) {
        std::fprintf(stderr, "%s\n", qPrintable(komponente.errorString()));
        return 1;
    }
    auto* ansicht = fenster->findChild<QQuickItem*>(QStringLiteral("ansicht"));
    ansicht->setProperty("schwenken", true);

    std::printf("3D view, %dx%d, swinging camera%s\n", fenster->width(), fenster->height(),
                mitSpeicher ? "" : ", freed memory returned at once");
    std::printf("%8s %14s %18s\n", "boxes", "frame [ms]", "rebuild [ms]");
    for (const int n : {100, 1000, 5000}) {
        ansicht->setProperty("bild", QVariant::fromValue(ladung(n, 0)));
        bildzeit(*fenster, 10); // warm-up: tables uploaded, shaders built
        const double bild = bildzeit(*fenster, 60);
        std::vector<double> aufbau;
        for (int i = 1; i <= 5; ++i)
            aufbau.push_back(neuAufbau(*fenster, *ansicht, ladung(n, i * 10)));
        std::sort(aufbau.begin(), aufbau.end());
        std::printf("%8d %14.2f %18.2f\n", n, bild, aufbau[aufbau.size() / 2]);
    }
    return 0;
}
