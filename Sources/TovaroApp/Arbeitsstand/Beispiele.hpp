#pragma once

// The built-in example project: five package types of 119 pieces in all and one vehicle with axle data.

#include "TovaroKern/TovaroKern.hpp"

namespace TovaroApp::Beispiele {

// The example with new ids each time; its axle data carry technical limits only (loading it adds the legal
// ones from the legal profile).
TovaroKern::Projekt projekt();

} // namespace TovaroApp::Beispiele
