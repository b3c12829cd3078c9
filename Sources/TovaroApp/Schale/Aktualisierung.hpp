#pragma once

// The update command and the updater behind it. This build is distributed without an update source (Linux
// users get new versions through their package manager), so the updater has nothing to ask and its check says
// so plainly.

#include <QString>
#include <QStringList>

namespace TovaroApp::Aktualisierung {

// The title of the update command for the user's preferred languages, first one first: the first language's
// first two characters choose a translation, else the German title. Unlike every other text it carries its
// own translations, so it reads in the user's language even where the interface has none.
QString menueText(const QStringList& bevorzugteSprachen);

// The title for this run's preferred languages (those of the default locale, which a language override sets).
QString menueText();

// The updater: started when it is created.
class Steuerung {
  public:
    Steuerung();
    Steuerung(const Steuerung&) = delete;
    Steuerung& operator=(const Steuerung&) = delete;

    bool gestartet() const { return gestartet_; }
    // The check for updates; returns the message the shell shows.
    QString nachUpdatesSuchen() const;

  private:
    bool gestartet_ = false;
};

// The one updater of the process, created on first use: the shell creates it at start outside test mode, in
// test mode the update command creates it.
Steuerung& steuerung();
// Whether it has been created yet.
bool erstellt();

} // namespace TovaroApp::Aktualisierung
