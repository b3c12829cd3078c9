#pragma once

#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

class QObject;
class QQmlApplicationEngine;

// Start-up pieces shared by the application entry and the app tests, so both open the window the same way.
namespace TovaroApp {

class Anwendungsdelegat;

// The main window inside the compiled QML module "Tovaro".
QUrl hauptfensterAdresse();

// Quick3D needs its own surface format (depth buffer, multisampling, core profile). It must be set after the
// application object exists and before the first window is created.
void setzeOberflaechenformat();

// Lets the allocator keep up to 64 MiB of freed memory instead of handing it back to the system at once. A
// software 3D renderer allocates and frees its per-frame scene data (tens of MB for thousands of boxes) on
// every frame; returning it each time made every frame pay for fresh pages, more than half of a frame's
// time. Call it once at start-up, before the first window.
void behalteFreienSpeicher();

// Loads the main window into the engine; false when the QML could not be loaded. The window reads the
// workspace as its property "stand" and the delegate as "schale"; both may be null (the bare window).
// `erscheinung` is the test option of the colour scheme.
bool ladeHauptfenster(QQmlApplicationEngine& engine, QObject* stand = nullptr,
                      Anwendungsdelegat* schale = nullptr, const QString& erscheinung = QString());

// The documents the system hands over on the command line (the desktop entry's %F): every argument after the
// program name that is not an option, as an absolute local path; file URLs are taken as their path.
QStringList uebergebeneDokumente(const QStringList& argumente);

// The window side of the workspace for the real application: the platform's file panels, the save question
// as a modal alert, and quitting through the delegate's quit guard.
class Fensterseite : public Oberflaeche {
  public:
    explicit Fensterseite(Anwendungsdelegat& schale) : schale_(schale) {}

    std::optional<QString> oeffnenPanel(const QStringList& muster) override;
    std::optional<QString> sichernPanel(const QString& vorschlag, const QStringList& muster) override;
    Antwort sichernFrage() override;
    // The PDF load plan; a written file opens in its default application (never in test mode).
    void ladeplanExportieren(Arbeitsstand& stand, const std::optional<QString>& nach) override;
    void beenden() override;
    // The demonstration's first step: the main window fills the visible area of its screen (the screen
    // without panels). Nothing without a visible window or screen.
    void bildschirmFuellen() override;

    // The main window, once it exists.
    void setzeFenster(QQuickWindow* fenster) { fenster_ = fenster; }

  private:
    Anwendungsdelegat& schale_;
    QPointer<QQuickWindow> fenster_;
};

// Saves a picture of the window as "fenster.png" in `ordner` (test mode leaves it for the harness); false
// when it could not be written.
bool fensterbildSichern(QQuickWindow& fenster, const QString& ordner);

} // namespace TovaroApp
