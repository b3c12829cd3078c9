#pragma once

// The 3D pictures of the load plan: each load drawn by the off-screen renderer of the 3D view, as the centre
// pane draws it (preset schraeg, all pieces, the vehicle model, the centre of gravity), on white.

#include "TovaroApp/Ansichten/Ladeplan/Ladeplan.hpp"

#include <memory>

namespace TovaroApp::Ladeplan {

// A picture source with its own renderer, set up here once; null when there is no graphics device, so the
// pages go without pictures.
std::unique_ptr<Bildquelle> bildquelle();

} // namespace TovaroApp::Ladeplan
