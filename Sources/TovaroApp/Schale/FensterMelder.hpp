#pragma once

// The window-number report for a UI-automation harness: once the main window
// exists, its number is written into the test folder as "fenster.txt", so that
// the harness can address the window.

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace TovaroApp::FensterMelder {

// Writes `nummer` in decimal digits without a line end to "fenster.txt" in
// `ordner`, replacing the file as a whole (written aside and moved into place).
// False on a write error.
bool schreibe(const QString& ordner, std::uint64_t nummer);

// Schedules the one report on the thread of `kontext`, `verzoegerung` later: it
// does nothing when `ordner` is absent or `fensterNummer` then gives none (the
// window is gone or not shown); a write error is ignored. The shell passes the
// native id of the main window (QWindow::winId).
void planen(QObject* kontext, std::optional<QString> ordner,
            std::function<std::optional<std::uint64_t>()> fensterNummer,
            std::chrono::milliseconds verzoegerung = std::chrono::milliseconds(800));

} // namespace TovaroApp::FensterMelder
