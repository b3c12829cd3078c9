#pragma once

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include <memory>

namespace TovaroApp {

// Tovaro as the program starts it, after the application object, the language and the surface format: the
// workspace with the test options, the shell (delegate and window side), the main window, and what follows
// the first frame of the window's content (the delegate learns the workspace, the window number is reported,
// the start task runs, the documents handed over open). The program and the end-to-end tests both start it
// so.
class Anwendung : public QObject {
    Q_OBJECT

  public:
    // `dokumente`: the documents handed over on the command line, opened after the first frame.
    explicit Anwendung(const Testumgebung& test, const Arbeitsstand::Quellen& quellen = {},
                       QStringList dokumente = {});

    // The main window; null when its QML could not be loaded.
    QQuickWindow* fenster() const { return fenster_; }
    Arbeitsstand& stand() { return *stand_; }
    Anwendungsdelegat& schale() { return schale_; }

  signals:
    // The quit guard agreed; in test mode with a test folder the window's picture is already there, taken
    // with the message alert closed. The program then ends its event loop.
    void beendet();

  private:
    void ersterInhalt(const QStringList& dokumente);

    // Declared in this order so that they go in reverse: the window and its bindings before the window side
    // and the workspace (with whatever still runs for it), the workspace before the delegate.
    Anwendungsdelegat schale_;
    std::unique_ptr<Arbeitsstand> stand_;
    Fensterseite fensterseite_;
    QQmlApplicationEngine engine_;
    QPointer<QQuickWindow> fenster_;
};

} // namespace TovaroApp
