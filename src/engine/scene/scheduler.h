// Runs the delayed calls and routines that components have asked for.
#pragma once

namespace korva {

class Object;

namespace Scheduler {

void RunDelayedCalls();
void RunRoutines();
void RunEndOfFrameRoutines();
void StopRoutinesOn(const Object& object);

}  // namespace Scheduler
}  // namespace korva
