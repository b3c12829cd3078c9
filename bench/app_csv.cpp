// A large CSV import in the real main window: reading and splitting the file until the mapping sheet shows,
// and taking the rows over until the outcome's message shows. For each step: the time until it is done and
// the main thread's longest stretch without handling events (the time the window cannot answer a click or
// redraw). Three files: a table of many rows, most of them rejected (about 250 bytes a row); a header whose
// first cell is a single quoted field the size of the file, with a unit note around it; and a header with one
// data row whose first cell, the name, is such a field. That name is taken over into the package list, which
// shows it with the type selected in its editor; then the type is selected once more from no selection, until
// the editor shows with its name field.
//
// Usage (needs a display, e.g. under xvfb-run): bench_app_csv [MB of the table, default 50] [MB of the long
// field, default the same] [MB of the header cell, default that of the field]; 0 leaves a file out.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include "Hauptfenster.hpp"

#include "../tests/app/Elementbaum.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace TovaroApp;

namespace {

// Rows of about 250 bytes until `bytes`: every fifth row is a package type (one or two pieces), the others
// lack a number for the height and are rejected.
QByteArray vieleZeilen(qint64 bytes) {
    QByteArray text = "Artikel;Länge (cm);Breite (cm);Höhe (cm);Gewicht;Anzahl;Abladestelle;stapelbar;"
                      "Drehung;Bemerkung\n";
    const QByteArray bemerkung(180, 'x');
    text.reserve(bytes + 512);
    for (qint64 i = 0; text.size() < bytes; ++i) {
        const bool gut = i % 5 == 0;
        text += "Artikel " + QByteArray::number(i) + ';' + QByteArray::number(20 + i % 100) + ';' +
                QByteArray::number(10 + i % 50) + ';' + (gut ? QByteArray::number(5 + i % 40) : "abc") + ';' +
                QByteArray::number(i % 30) + ",5;" + QByteArray::number(1 + i % 2) + ';' +
                QByteArray::number(1 + i % 9) + ';' + (i % 3 ? "ja" : "nein") + ';' +
                (i % 4 ? "hochachse" : "kippen") + ";\"" + bemerkung + "\"\n";
    }
    return text;
}

// A header whose first cell is a quoted field of `bytes` characters in a bracketed note, and one row.
QByteArray langerKopf(qint64 bytes) {
    QByteArray text = "\"Bezeichnung (";
    text += QByteArray(bytes, 'k');
    text += ")\";Länge;Breite;Höhe\nKiste;120;80;60\n";
    return text;
}

// A header and one row whose first cell is a quoted field of `bytes` characters.
QByteArray langesFeld(qint64 bytes) {
    QByteArray text = "Bezeichnung;Länge;Breite;Höhe\n\"";
    text += QByteArray(bytes, 'y');
    text += "\";120;80;60\n";
    return text;
}

// Waits until `fertig` holds, then for one more frame; records the longest single pass of the event loop.
class Beobachter {
  public:
    explicit Beobachter(QQuickWindow& fenster) : fenster_(fenster) {
        QObject::connect(&fenster_, &QQuickWindow::frameSwapped, [this] { getauscht_ = true; });
    }
    // Starts `schritt` from the event loop and waits for `fertig`; the time until then and the longest stall.
    std::pair<double, double> miss(const std::function<void()>& schritt,
                                   const std::function<bool()>& fertig) {
        QElapsedTimer uhr;
        uhr.start();
        double laengste = 0;
        const auto durchlauf = [&](const std::function<void()>& arbeit) {
            QElapsedTimer d;
            d.start();
            arbeit();
            laengste = std::max(laengste, static_cast<double>(d.nsecsElapsed()) / 1e6);
        };
        durchlauf(schritt);
        while (!fertig() && uhr.elapsed() < 30 * 60 * 1000)
            durchlauf([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
        getauscht_ = false;
        fenster_.update();
        while (!getauscht_ && uhr.elapsed() < 30 * 60 * 1000)
            durchlauf([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
        return {static_cast<double>(uhr.nsecsElapsed()) / 1e9, laengste / 1e3};
    }

  private:
    QQuickWindow& fenster_;
    bool getauscht_ = false;
};

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    setzeOberflaechenformat();
    const qint64 mb = argc > 1 ? std::max(0, std::atoi(argv[1])) : 50;
    const qint64 mbFeld = argc > 2 ? std::max(0, std::atoi(argv[2])) : mb;
    const qint64 mbKopf = argc > 3 ? std::max(0, std::atoi(argv[3])) : mbFeld;

    Testumgebung test;
    test.aktiv = true;
    Arbeitsstand stand(test);
    QQmlApplicationEngine engine;
    QQuickWindow* fenster = hauptfensterZeigen(engine, stand);
    if (!fenster)
        return 1;
    Beobachter beobachter(*fenster);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("import.csv"));

    const auto zeile = [](const char* was, std::pair<double, double> m) {
        std::printf("  %-40s %8.2f s   longest main-thread stall %8.3f s\n", was, m.first, m.second);
    };
    const auto lesen = [&] {
        zeile("read until the sheet shows",
              beobachter.miss([&] { stand.csvLesen(pfad); },
                              [&] { return static_cast<bool>(stand.csvTabelle()); }));
    };
    const auto uebernehmen = [&] {
        zeile("take over until the message shows",
              beobachter.miss([&] { stand.csvUebernehmen(); }, [&] { return stand.meldung().has_value(); }));
    };

    if (mb > 0) {
        schreibe(pfad, vieleZeilen(mb * 1000 * 1000));
        std::printf("%lld MB, many rows:\n", static_cast<long long>(mb));
        lesen();
        std::printf("  %lld data rows\n", static_cast<long long>(stand.csvTabelle()->zeilen.size()));
        uebernehmen();
        std::printf("  %zu types; message of %lld characters\n", stand.projekt().typen.size(),
                    static_cast<long long>(stand.meldung()->size()));
        stand.setzeMeldung(std::nullopt);
        stand.neu();
    }

    if (mbKopf > 0) {
        schreibe(pfad, langerKopf(mbKopf * 1000 * 1000));
        std::printf("%lld MB, one long quoted cell in the header:\n", static_cast<long long>(mbKopf));
        lesen();
        std::printf("  %zu fields mapped\n", stand.csvZuordnung().size());
        stand.csvVerwerfen();
    }

    if (mbFeld > 0) {
        schreibe(pfad, langesFeld(mbFeld * 1000 * 1000));
        std::printf("%lld MB, one long quoted field in the first row, the name:\n",
                    static_cast<long long>(mbFeld));
        lesen();
        uebernehmen();
        std::printf("  %zu types, the first named with %zu bytes\n", stand.projekt().typen.size(),
                    stand.projekt().typen.front().name.size());
        stand.setzeMeldung(std::nullopt);
        const auto typ = stand.gewaehlterTyp();
        const auto nameFeld = [&] {
            return elementImBaum(fenster->contentItem(), QStringLiteral("typ-name"));
        };
        beobachter.miss([&] { stand.setzeGewaehlterTyp(std::nullopt); },
                        [&] { return nameFeld() == nullptr; });
        zeile("select the type until its editor shows",
              beobachter.miss([&] { stand.setzeGewaehlterTyp(typ); }, [&] { return nameFeld() != nullptr; }));
    }
    fenster->close();
    return 0;
}
