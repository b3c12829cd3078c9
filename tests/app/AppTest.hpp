#pragma once

#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Base of every test that needs the Qt application; skips when no display is there.
class AppTest : public ::testing::Test {
  public:
    static bool hatAnzeige();

  protected:
    void SetUp() override {
        if (!hatAnzeige())
            GTEST_SKIP() << "No display (DISPLAY/WAYLAND_DISPLAY unset): run the app tests under xvfb-run, "
                            "as ./test.sh does.";
    }
};

// Makes `fenster` the active window; false when it is not within `ms`. The window tests share one display, and
// another test's window may take the activation between this window's request and its arrival, so the request
// is repeated until it holds.
inline bool aktiviere(QWindow* fenster, int ms = 10000) {
    QElapsedTimer seitAnfrage;
    return QTest::qWaitFor(
        [&] {
            if (!fenster->isActive() && (!seitAnfrage.isValid() || seitAnfrage.hasExpired(250))) {
                fenster->requestActivate();
                seitAnfrage.start();
            }
            return fenster->isActive();
        },
        ms);
}
