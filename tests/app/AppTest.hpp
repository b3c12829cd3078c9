#pragma once

#include "TovaroApp/Schale/TovaroApp.hpp"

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
