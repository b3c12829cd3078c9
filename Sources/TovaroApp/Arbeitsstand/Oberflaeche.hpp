#pragma once

// What the workspace needs of a window, provided by the application shell and replaced by a fake in the
// tests, so that the workspace itself runs without a display: the file panels, the save question, the PDF
// load-plan export and quitting. Messages are not part of it: the shell shows the workspace's `meldung`.
// Every call runs on the main thread and, where it asks the user, waits for the answer.

#include <QString>
#include <QStringList>

#include <optional>

namespace TovaroApp {

class Arbeitsstand;

class Oberflaeche {
  public:
    // The answers of the question "Änderungen sichern?".
    enum class Antwort { sichern, abbrechen, nichtSichern };

    virtual ~Oberflaeche() = default;

    // The open panel for one file of the given kinds (file name patterns such as "*.tovaro"); none when the
    // user cancels.
    virtual std::optional<QString> oeffnenPanel(const QStringList& muster) = 0;
    // The save panel proposing `vorschlag` as file name; none when the user cancels.
    virtual std::optional<QString> sichernPanel(const QString& vorschlag, const QStringList& muster) = 0;
    // The modal question whether unsaved changes are to be saved.
    virtual Antwort sichernFrage() = 0;
    // Writes the PDF load plan of the stored result to `nach`, or, without a target, where the user or the
    // test folder says.
    virtual void ladeplanExportieren(Arbeitsstand& stand, const std::optional<QString>& nach) = 0;
    // Ends the application.
    virtual void beenden() = 0;
    // The demonstration's first step: the main window fills the visible area of its screen. Nothing without a
    // visible window or screen.
    virtual void bildschirmFuellen() {}
};

} // namespace TovaroApp
