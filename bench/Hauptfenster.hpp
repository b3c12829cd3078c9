#pragma once

// The application benches' main window: loaded on a workspace and shown on the display.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

// The main window on `stand`, once it is on the screen; null, with the reason on standard error, when it did
// not load or no display shows it within 10 s.
inline QQuickWindow* hauptfensterZeigen(QQmlApplicationEngine& engine, TovaroApp::Arbeitsstand& stand) {
    if (!TovaroApp::ladeHauptfenster(engine, &stand)) {
        std::fprintf(stderr, "the main window did not load\n");
        return nullptr;
    }
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QElapsedTimer frist;
    frist.start();
    while (fenster != nullptr && !fenster->isExposed() && frist.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (fenster == nullptr || !fenster->isExposed()) {
        std::fprintf(stderr, "no window (run under a display, e.g. xvfb-run)\n");
        return nullptr;
    }
    return fenster;
}
