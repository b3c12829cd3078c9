#pragma once

// The example vehicle's axles for the application's tests, taken from the core's fixtures.

#include "Testdaten.hpp"

using TovaroKern::Test::beispielAchsen;
