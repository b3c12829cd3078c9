#pragma once

#include "TovaroKern/Modell/Modell.hpp"

// The example vehicle's axles: front -1200, rear 4300, empty 4800/3200, technical limits 7500/11500/18000.
inline TovaroKern::Achsen beispielAchsen() {
    TovaroKern::Achsen a(TovaroKern::Achsen::Art::motorwagen);
    a.vorderachse = -1200, a.hinterachse = 4300;
    a.leerVorne = 4800, a.leerHinten = 3200;
    a.grenzeVorne.technisch = 7500, a.grenzeHinten.technisch = 11500, a.grenzeGesamt.technisch = 18000;
    return a;
}
