// The package list of a large project in the real main window: 500 package types, the list scrolled from top
// to bottom and back, and one keystroke in the type editor's name field (an edit of the project: the edit
// entry, the types model's changed row, the bindings, and the frame after it). The limit of both is one
// frame, 16.7 ms.
//
// Each figure is taken twice: the main thread's own work (the scroll step or the key event with everything it
// sets off, before anything is drawn), and the whole frame with the rendering up to the swapped buffers. The
// render loop is the basic one, so both happen on this thread, and the swap does not wait for the display.
// Under Xvfb the frame is drawn by Mesa's software renderer, which makes the frame figure an upper bound.
//
// Usage (needs a display, e.g. under xvfb-run): bench_app_paketliste [keystrokes, default 200]

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include "Hauptfenster.hpp"

#include "../tests/app/Elementbaum.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace TovaroApp;

namespace {

struct Messung {
    std::vector<double> werte;
    void add(double ms) { werte.push_back(ms); }
    double anteil(double q) const {
        auto w = werte;
        std::sort(w.begin(), w.end());
        return w.empty() ? 0 : w[std::min(w.size() - 1, static_cast<std::size_t>(q * w.size()))];
    }
};

void zeile(const char* was, const Messung& m) {
    std::printf("  %-40s median %6.2f ms   p95 %6.2f ms   max %6.2f ms%s\n", was, m.anteil(0.5),
                m.anteil(0.95), m.anteil(1.0), m.anteil(0.95) > 16.7 ? "   > 1 frame" : "");
}

// 500 types of varied sizes, weights and counts (2 to 11 pieces each, 3250 in all).
std::vector<TovaroKern::Pakettyp> typen() {
    TovaroKern::SplitMix64 z{17};
    std::vector<TovaroKern::Pakettyp> liste;
    for (int i = 0; i < 500; ++i) {
        TovaroKern::Pakettyp t;
        t.id = TovaroKern::UUID::zufaellig();
        t.name = "Artikel " + std::to_string(i + 1);
        t.laenge = z.ganz(100, 2400);
        t.breite = z.ganz(100, 1200);
        t.hoehe = z.ganz(100, 1800);
        t.gewicht = static_cast<double>(z.ganz(1, 900)) / 2;
        t.anzahl = 2 + i % 10;
        t.drehung = TovaroKern::Drehung::hochachse;
        t.stapelbar = true;
        liste.push_back(std::move(t));
    }
    return liste;
}

// Times `arbeit` alone and then up to the next swapped frame.
class Bildmesser {
  public:
    explicit Bildmesser(QQuickWindow& fenster) : fenster_(fenster) {
        QObject::connect(&fenster_, &QQuickWindow::frameSwapped, [this] { getauscht_ = true; });
    }
    void miss(const std::function<void()>& arbeit, Messung& eigen, Messung& bild) {
        // Settle first, so no frame of earlier work is counted.
        warteAufBild();
        getauscht_ = false;
        QElapsedTimer uhr;
        uhr.start();
        arbeit();
        eigen.add(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        warteAufBild();
        bild.add(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }

  private:
    void warteAufBild() {
        fenster_.update();
        QElapsedTimer frist;
        frist.start();
        while (!getauscht_ && frist.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        getauscht_ = false;
    }
    QQuickWindow& fenster_;
    bool getauscht_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    // The frame is rendered on this thread and the swap does not wait for the display.
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    setzeOberflaechenformat();
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    const int tasten = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    Testumgebung test;
    test.aktiv = true;
    Arbeitsstand stand(test);
    for (const auto& t : typen())
        stand.typHinzufuegen(t);
    stand.setzeEinheit(Masseinheit::cm);
    stand.setzeGewaehlterTyp(stand.projekt().typen[250].id);

    QQmlApplicationEngine engine;
    QQuickWindow* fenster = hauptfensterZeigen(engine, stand);
    if (!fenster)
        return 1;
    QQuickItem* liste = elementImBaum(fenster->contentItem(), QStringLiteral("typenliste"));
    QQuickItem* name = elementImBaum(fenster->contentItem(), QStringLiteral("typ-name"));
    if (liste == nullptr || name == nullptr) {
        std::fprintf(stderr, "package list or type editor missing\n");
        return 1;
    }
    Bildmesser messer(*fenster);
    std::printf("Package list with %zu types (%lld pieces), window %d × %d\n", stand.projekt().typen.size(),
                static_cast<long long>(stand.stueckzahl()), fenster->width(), fenster->height());

    // A frame with nothing changed: what the renderer alone costs here.
    Messung leerEigen, leerBild;
    for (int i = 0; i < 50; ++i)
        messer.miss([&] { fenster->update(); }, leerEigen, leerBild);
    zeile("frame with nothing changed", leerBild);

    // Scrolling: 60 px per step, down to the end and back up, twice; new rows come into view on most steps.
    Messung scrollEigen, scrollBild;
    const double ende = liste->property("contentHeight").toDouble() - liste->height();
    for (int runde = 0; runde < 2; ++runde)
        for (int richtung : {1, -1})
            for (double y = richtung > 0 ? 0 : ende; richtung > 0 ? y <= ende : y >= 0; y += richtung * 60.0)
                messer.miss([&] { liste->setProperty("contentY", y); }, scrollEigen, scrollBild);
    zeile("scroll step (main thread)", scrollEigen);
    zeile("scroll step (frame)", scrollBild);

    // Keystrokes in the name field of the selected type: each an edit of the project.
    name->forceActiveFocus();
    Messung tasteEigen, tasteBild;
    for (int i = 0; i < tasten; ++i) {
        const QString zeichen(QChar(u'a' + i % 26));
        messer.miss(
            [&] {
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
                QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
                QCoreApplication::sendEvent(fenster, &druck);
                QCoreApplication::sendEvent(fenster, &los);
            },
            tasteEigen, tasteBild);
        // Keep the name short: every 20 characters, back to the start.
        if (i % 20 == 19)
            QMetaObject::invokeMethod(name, "selectAll");
    }
    zeile("keystroke in the editor (main thread)", tasteEigen);

    // The same edit through the workspace alone, without the key event and the view.
    Messung edit;
    for (int i = 0; i < tasten; ++i) {
        auto typ = stand.projekt().typen[250];
        typ.name += static_cast<char>('a' + i % 26);
        QElapsedTimer uhr;
        uhr.start();
        stand.typAendern(typ);
        edit.add(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    zeile("  of it the workspace's edit", edit);
    zeile("keystroke in the editor (frame)", tasteBild);
    std::printf("  stored name now \"%s\"\n", stand.projekt().typen[250].name.c_str());

    fenster->close();
    return 0;
}
