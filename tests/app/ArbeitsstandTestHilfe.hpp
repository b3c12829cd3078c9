#pragma once

// Shared pieces of the workspace tests: a workspace in test mode (settings in memory only), a window side
// that records what it was asked, and small model values.

#include "Kernanwendung.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

// The window side of the tests: panels choose `panel` (none: they cancel), the question answers as told, and
// every call is counted.
class FalscheOberflaeche : public TovaroApp::Oberflaeche {
  public:
    Antwort antwort = Antwort::abbrechen;
    std::optional<QString> panel;
    int fragen = 0, exporte = 0, beendet = 0;

    std::optional<QString> oeffnenPanel(const QStringList&) override { return panel; }
    std::optional<QString> sichernPanel(const QString&, const QStringList&) override { return panel; }
    Antwort sichernFrage() override {
        ++fragen;
        return antwort;
    }
    void ladeplanExportieren(TovaroApp::Arbeitsstand&, const std::optional<QString>&) override { ++exporte; }
    void beenden() override { ++beendet; }
};

// Test options with test mode on or off and an optional budget option.
inline TovaroApp::Testumgebung umgebung(bool aktiv, std::optional<double> zeitbudget = std::nullopt) {
    TovaroApp::Testumgebung t;
    t.aktiv = aktiv;
    t.zeitbudget = zeitbudget;
    return t;
}

// Shipped data from `daten`, settings from `einstellungsdatei` outside test mode.
inline TovaroApp::Arbeitsstand::Quellen quellen(const QString& daten,
                                                std::optional<QString> einstellungsdatei = std::nullopt) {
    TovaroApp::Arbeitsstand::Quellen q;
    q.daten = daten;
    q.einstellungsdatei = std::move(einstellungsdatei);
    return q;
}

// A workspace in test mode reading the shipped data from the application resources.
inline std::unique_ptr<TovaroApp::Arbeitsstand> testArbeitsstand(TovaroApp::Testumgebung test = {}) {
    kernanwendung();
    test.aktiv = true;
    return std::make_unique<TovaroApp::Arbeitsstand>(test);
}

// Writes `inhalt` as the file `name` in `ordner`; its path, or an empty one when it could not be written.
inline QString dateiSchreiben(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

inline TovaroKern::Pakettyp kiste(std::string name, std::int64_t anzahl, std::int64_t seite = 1000,
                                  double gewicht = 10) {
    TovaroKern::Pakettyp t;
    t.id = TovaroKern::UUID::zufaellig();
    t.name = std::move(name);
    t.laenge = t.breite = t.hoehe = seite;
    t.gewicht = gewicht;
    t.anzahl = anzahl;
    t.drehung = TovaroKern::Drehung::alle;
    t.stapelbar = true;
    return t;
}

// A result with one load per given vehicle index, each holding one piece of type 0 at the front wall.
inline TovaroKern::Ergebnis ergebnisMit(std::initializer_list<std::int64_t> fahrzeuge,
                                        std::int64_t seite = 1000) {
    TovaroKern::Ergebnis e;
    for (auto f : fahrzeuge)
        e.ladungen.push_back(TovaroKern::Ladung{f, {{{0, 0}, {0, 0, 0, seite, seite, seite}}}, std::nullopt});
    return e;
}
