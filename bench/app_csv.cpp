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
//
// bench_app_csv spalten [another build's bench_app_csv]: a header of many columns, from files of 10 lines of
// separators only: 2 million of them a line (20 MB; the pickers list 2'000'001 columns) and 200'000; and a
// header of 1 million names of 20 characters over 9 such lines. Each file goes through the sheet as a user
// takes it: read until the sheet shows, a picker's list opened, a letter typed in it that no entry starts
// with (the list looks for the next entry that does), the list closed, and the sheet closed with "Abbrechen"
// until it is gone. Per step the longest stretch of the main thread and the peak memory above the moment
// before it. Each file runs in a process of its own (peak memory is the process's), of this build and, when
// given, of the other build, whose figures stand beside this build's.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include "../tests/app/Elementbaum.hpp"
#include "Hauptfenster.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Waits until `fertig` holds, then for one more frame; records the longest single pass of the event loop. A
// pass also deletes the objects left for deletion (a closed sheet), as the application's event loop does.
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
        const auto runde = [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        durchlauf(schritt);
        while (!fertig() && uhr.elapsed() < 30 * 60 * 1000)
            durchlauf(runde);
        getauscht_ = false;
        fenster_.update();
        while (!getauscht_ && uhr.elapsed() < 30 * 60 * 1000)
            durchlauf(runde);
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

// ---- a header of many columns ----

// 10 lines of `trenner` separators each: a header of that many columns plus one and rows of empty cells.
// With `namen`, the header's columns are named "Messwert Nr. 0000001" and on.
QByteArray nurTrenner(qint64 trenner, bool namen) {
    QByteArray zeile(trenner, ';');
    zeile += '\n';
    if (!namen)
        return zeile.repeated(10);
    QByteArray kopf;
    kopf.reserve((trenner + 1) * 21);
    for (qint64 i = 0; i <= trenner; ++i)
        kopf +=
            "Messwert Nr. " + QByteArray::number(i + 1).rightJustified(7, '0') + (i < trenner ? ";" : "\n");
    return kopf + zeile.repeated(9);
}

// Resident memory and its peak since the last reset, in MB (Linux).
double speicherMB(const char* feld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld)) {
            const QByteArray kb =
                zeile.mid(static_cast<qsizetype>(std::strlen(feld))).trimmed().split(' ').front();
            return kb.toDouble() / 1024;
        }
    return -1;
}
// From now on the peak counts from the memory resident now.
void spitzeZuruecksetzen() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// One file of `trenner` separators a line through the sheet in this process; prints one line of figures
// ("name=value ...") for the process that started it.
int spaltenFall(QQuickWindow& fenster, Arbeitsstand& stand, Beobachter& beobachter, qint64 trenner,
                bool namen) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("import.csv"));
    const auto blatt = [&] { return fenster.findChild<QObject*>(QStringLiteral("csv-blatt")); };
    const auto teil = [&](const char* name) {
        auto* inhalt = blatt() ? blatt()->property("contentItem").value<QQuickItem*>() : nullptr;
        return inhalt ? elementImBaum(inhalt, QString::fromLatin1(name)) : nullptr;
    };
    const auto offen = [&] { return blatt() && blatt()->property("opened").toBool(); };
    const auto lesen = [&] { return beobachter.miss([&] { stand.csvLesen(pfad); }, offen); };
    const auto abbrechen = [&] {
        return beobachter.miss([&] { QMetaObject::invokeMethod(teil("csv-abbrechen"), "clicked"); },
                               [&] { return !blatt() && !stand.csvTabelle(); });
    };
    std::map<std::string, double> werte;
    // Each step from a settled moment: its longest stretch and the peak memory above where it started.
    const auto schritt = [&](const char* name, const std::function<std::pair<double, double>()>& messung) {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double vorher = speicherMB("VmRSS:");
        spitzeZuruecksetzen();
        const auto [sekunden, block] = messung();
        werte[std::string(name) + "_s"] = sekunden;
        werte[std::string(name) + "_block"] = block;
        werte[std::string(name) + "_mb"] = speicherMB("VmHWM:") - vorher;
    };

    // A small file first, so that the sheet's QML is loaded before anything is measured.
    schreibe(pfad, "Name;L;B;H\nKiste;1;2;3\n");
    lesen();
    abbrechen();

    schreibe(pfad, nurTrenner(trenner, namen));
    werte["rss_mb"] = speicherMB("VmRSS:");
    schritt("lesen", lesen);
    QQuickItem* wahl = teil("csv-laenge");
    auto* liste = wahl ? wahl->property("popup").value<QObject*>() : nullptr;
    if (!offen() || !liste) {
        std::fprintf(stderr, "the sheet or its picker did not show\n");
        return 1;
    }
    werte["eintraege"] = wahl->property("count").toDouble();
    schritt("liste", [&] {
        return beobachter.miss([&] { QMetaObject::invokeMethod(liste, "open"); },
                               [&] { return liste->property("opened").toBool(); });
    });
    schritt("taste", [&] {
        return beobachter.miss(
            [&] {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(wahl, &taste);
                QKeyEvent los(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(wahl, &los);
            },
            [] { return true; });
    });
    schritt("zu", [&] {
        return beobachter.miss([&] { QMetaObject::invokeMethod(liste, "close"); },
                               [&] { return !liste->property("visible").toBool(); });
    });
    schritt("abbrechen", abbrechen);
    for (const auto& [name, wert] : werte)
        std::printf("%s=%.6f ", name.c_str(), wert);
    std::printf("\n");
    return 0;
}

// The figures of one file in a process of `programm`, by name; empty when it failed.
std::map<std::string, double> spaltenMessen(const QString& programm, qint64 trenner, bool namen) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList argumente{QStringLiteral("spalten-fall"), QString::number(trenner)};
    if (namen)
        argumente.append(QStringLiteral("namen"));
    p.start(programm, argumente);
    std::map<std::string, double> werte;
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitCode() != 0)
        return werte;
    const QList<QByteArray> zeilen = p.readAllStandardOutput().trimmed().split('\n');
    for (const QByteArray& paar : zeilen.back().split(' ')) {
        const qsizetype gleich = paar.indexOf('=');
        if (gleich > 0)
            werte[paar.left(gleich).toStdString()] = paar.mid(gleich + 1).toDouble();
    }
    return werte;
}

// Both files, each through this build and the other one (if given), side by side.
int spaltenVergleich(const QString& andere) {
    const QString diese = QCoreApplication::applicationFilePath();
    std::printf("A header of many columns (files of 10 lines of separators only); per step: time, longest "
                "main-thread stretch, peak memory above the step's start\n");
    if (!andere.isEmpty())
        std::printf("other build: %s\nthis build:  %s\n", qPrintable(andere), qPrintable(diese));
    const std::pair<qint64, bool> faelle[] = {{2'000'000, false}, {200'000, false}, {999'999, true}};
    for (const auto& [trenner, namen] : faelle) {
        const auto neu = spaltenMessen(diese, trenner, namen);
        const auto alt =
            andere.isEmpty() ? std::map<std::string, double>{} : spaltenMessen(andere, trenner, namen);
        std::printf("\n%lld separators a line (%.1f MB), %lld columns%s:\n", static_cast<long long>(trenner),
                    static_cast<double>(nurTrenner(trenner, namen).size()) / 1e6,
                    static_cast<long long>(trenner + 1),
                    namen ? " named \"Messwert Nr. 0000001\" and on" : "");
        std::printf("  %-40s %24s %24s\n", "", andere.isEmpty() ? "" : "other build", "this build");
        const auto wert = [](const std::map<std::string, double>& w, const std::string& name,
                             const char* form) {
            const auto it = w.find(name);
            char text[64] = "-";
            if (it != w.end())
                std::snprintf(text, sizeof text, form, it->second);
            return std::string(text);
        };
        const auto zeile = [&](const char* was, const std::string& name, const char* form) {
            std::printf("  %-40s %24s %24s\n", was, andere.isEmpty() ? "" : wert(alt, name, form).c_str(),
                        wert(neu, name, form).c_str());
        };
        zeile("memory before (MB)", "rss_mb", "%.0f");
        zeile("entries of a picker", "eintraege", "%.0f");
        const std::pair<const char*, const char*> schritte[] = {
            {"read until the sheet shows", "lesen"},
            {"open the length picker's list", "liste"},
            {"type \"x\" in the open list", "taste"},
            {"close the list", "zu"},
            {"\"Abbrechen\" until the sheet is gone", "abbrechen"}};
        for (const auto& [was, name] : schritte) {
            std::printf("  %s\n", was);
            zeile("    time (s)", std::string(name) + "_s", "%.3f");
            zeile("    longest main-thread stretch (s)", std::string(name) + "_block", "%.3f");
            zeile("    peak memory growth (MB)", std::string(name) + "_mb", "%.0f");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    if (argc > 1 && std::strcmp(argv[1], "spalten") == 0) {
        QCoreApplication app(argc, argv);
        return spaltenVergleich(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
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
    if (argc > 2 && std::strcmp(argv[1], "spalten-fall") == 0)
        return spaltenFall(*fenster, stand, beobachter, std::atoll(argv[2]),
                           argc > 3 && std::strcmp(argv[3], "namen") == 0);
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
