// How long a single-line text field of Qt Quick Controls holds up the window with a long text: setting the
// text and drawing it, a letter typed at its end, and the first character deleted, for texts of 1 000 to
// 1 000 000 characters (by default) of three kinds: words of the basic plane, one word without a break (as a
// CSV cell of one letter repeated), and a character outside the basic plane, 📦, which takes a fallback font
// and two UTF-16 units. The figures are the main thread's time from the change to the
// swapped frame; the render loop is the basic one, so the frame is drawn on this thread. Under Xvfb Mesa's
// software renderer draws it, which makes the figures an upper bound of a desktop's.
//
// They choose how long a name may be and still be edited in its field (Zeilentext::zeichenImFeld).
//
// Usage (needs a display, e.g. under xvfb-run): bench_app_namensfeld [largest length, default 1000000]

#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A window of the editor's width with one text field, in the style the application uses.
constexpr char fensterQml[] = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 340
    height: 80
    visible: true
    TextField {
        objectName: "feld"
        x: 10
        y: 20
        width: 300
        // Not the default of 32767: the field is to hold the whole text.
        maximumLength: 2147483647
    }
}
)";

// Milliseconds from `aenderung` to the next swapped frame.
class Bildmesser {
  public:
    explicit Bildmesser(QQuickWindow& fenster) : fenster_(fenster) {
        QObject::connect(&fenster_, &QQuickWindow::frameSwapped, [this] { getauscht_ = true; });
    }
    double miss(const std::function<void()>& aenderung) {
        warteAufBild();
        QElapsedTimer uhr;
        uhr.start();
        aenderung();
        warteAufBild();
        return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    }

  private:
    void warteAufBild() {
        getauscht_ = false;
        fenster_.update();
        QElapsedTimer frist;
        frist.start();
        while (!getauscht_ && frist.elapsed() < 600'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QQuickWindow& fenster_;
    bool getauscht_ = false;
};

void taste(QQuickWindow& fenster, Qt::Key taste, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&fenster, &druck);
    QCoreApplication::sendEvent(&fenster, &los);
}

enum class Art { woerter, einWort, ausserhalb };
const char* name(Art art) {
    return art == Art::woerter ? "words" : art == Art::einWort ? "one word" : "emoji";
}

// `laenge` characters of the kind.
QString text(qsizetype laenge, Art art) {
    QString t;
    if (art == Art::ausserhalb) {
        for (qsizetype i = 0; i < laenge; ++i)
            t += QStringLiteral("📦");
        return t;
    }
    if (art == Art::einWort)
        return QString(laenge, u'y');
    const QString wort = QStringLiteral("Kiste 12 ");
    t.reserve(laenge);
    while (t.size() < laenge)
        t += wort;
    t.truncate(laenge);
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    TovaroApp::setzeOberflaechenformat();
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    const qsizetype groesste = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 1'000'000;

    QQmlEngine engine;
    QQmlComponent komponente(&engine);
    komponente.setData(fensterQml, QUrl());
    std::unique_ptr<QObject> wurzel(komponente.create());
    auto* fenster = qobject_cast<QQuickWindow*>(wurzel.get());
    if (fenster == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(komponente.errorString()));
        return 1;
    }
    auto* feld = fenster->findChild<QQuickItem*>(QStringLiteral("feld"));
    QElapsedTimer frist;
    frist.start();
    while (!fenster->isExposed() && frist.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (feld == nullptr || !fenster->isExposed()) {
        std::fprintf(stderr, "no window (run under a display, e.g. xvfb-run)\n");
        return 1;
    }
    fenster->requestActivate();
    Bildmesser messer(*fenster);

    std::printf("%-10s %-9s %12s %12s %12s\n", "chars", "kind", "shown ms", "typed ms", "deleted ms");
    for (const Art art : {Art::woerter, Art::einWort, Art::ausserhalb}) {
        for (qsizetype laenge = 1000; laenge <= groesste; laenge *= 10) {
            for (const qsizetype n : {laenge, 3 * laenge}) {
                if (n > groesste)
                    continue;
                const QString t = text(n, art);
                feld->setFocus(false);
                messer.miss([&] { feld->setProperty("text", QString()); });
                const double gezeigt = messer.miss([&] { feld->setProperty("text", t); });
                feld->forceActiveFocus();
                taste(*fenster, Qt::Key_End);
                const double getippt =
                    messer.miss([&] { taste(*fenster, Qt::Key_unknown, QStringLiteral("x")); });
                taste(*fenster, Qt::Key_Home);
                const double geloescht = messer.miss([&] { taste(*fenster, Qt::Key_Delete); });
                std::printf("%-10lld %-9s %12.1f %12.1f %12.1f\n", static_cast<long long>(n), name(art),
                            gezeigt, getippt, geloescht);
                std::fflush(stdout);
            }
        }
    }
    fenster->close();
    return 0;
}
