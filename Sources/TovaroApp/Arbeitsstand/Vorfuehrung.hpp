#pragma once

// The scripted demonstration: loads the example if the project is empty, optimizes with the camera swinging,
// shows one scene and asks the window to quit. Every wait is a timer on the main thread bound to the script
// object, which the workspace owns, so nothing fires into a destroyed workspace and the main thread keeps
// handling the run's reports meanwhile.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace TovaroApp {

class Arbeitsstand;

// How the demonstration waits; tests record the waits instead.
class Vorfuehrungsuhr {
  public:
    virtual ~Vorfuehrungsuhr() = default;
    // Calls `weiter` on the main thread after `sekunden`, unless `kontext` is destroyed before.
    virtual void warte(double sekunden, QObject* kontext, std::function<void()> weiter) = 0;
};

// Single-shot timers of the main thread's event loop.
class Timeruhr final : public Vorfuehrungsuhr {
  public:
    void warte(double sekunden, QObject* kontext, std::function<void()> weiter) override;
};

class Vorfuehrung final : public QObject {
  public:
    // A child of the workspace; ends by deleting itself after asking the window to quit.
    Vorfuehrung(Arbeitsstand& stand, QString szene, std::shared_ptr<Vorfuehrungsuhr> uhr);
    void starten();

  private:
    void warte(double sekunden, void (Vorfuehrung::*weiter)());
    void losfahren();
    void laufAbwarten();
    void szeneZeigen();
    void schritt(); // one step of scene "a"
    void ende();

    Arbeitsstand& stand_;
    const QString szene_;
    std::shared_ptr<Vorfuehrungsuhr> uhr_;
    std::int64_t schritte_ = 0; // placements of the shown load (scene "a")
    std::int64_t weite_ = 1;    // placements added per step
    std::int64_t naechster_ = 1;
};

} // namespace TovaroApp
