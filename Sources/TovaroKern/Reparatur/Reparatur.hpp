#pragma once

// The repair passes that the search driver runs on its best plan, in this order: emptying the last vehicle
// (`nachfuellen`), axle-load repair (`achslastTeilen`), moving whole loads to cheaper vehicles
// (`verkleinern`) and evening out the payload shares (`gleichmaessig`). Each takes a plan and its request and
// returns a new plan in which every piece of the input is still either placed exactly once or listed as
// unplaced. They rebuild loads piece by piece through the load space, read `typen` of the request as the list
// the placements refer to, and pass `ladeTypen` and `paletten` through unchanged. Pure. Each has a form that
// runs to its end and one under a stop condition (Halt), asked before every placement: once it says stop,
// the pass ends at once and returns the plan as its last finished step left it (a step cut short is never
// kept), a plan of the same standing as its input.

#include "TovaroKern/Reparatur/AchslastTeilen.hpp"
#include "TovaroKern/Reparatur/Gleichmaessig.hpp"
#include "TovaroKern/Reparatur/Nachfuellen.hpp"
#include "TovaroKern/Reparatur/Verkleinern.hpp"
