#include "engine/app/app.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace korva {

App::App() = default;

App::~App() {
  World::Clear();
  PerRunBase::ResetAll();
}

void App::Step(float seconds) {
  Time::Advance(seconds);
  Scenes::ActivateLoaded();
  if (World::IsEditing()) {
    World::Run(Phase::EditorUpdate);
    World::FlushDestroyed();
    return;
  }
  World::RunStarts();
  while (Time::TakeFixedStep()) {
    World::Run(Phase::FixedUpdate);
  }
  World::Run(Phase::Update);
  Scheduler::RunDelayedCalls();
  Scheduler::RunRoutines();
  Tween::AdvanceAll();
  World::RunStarts();  // What this frame has made is started before it is seen.
  World::Run(Phase::Animate);
  Scheduler::RunEndOfFrameRoutines();
  World::Run(Phase::Layout);
  World::FlushDestroyed();
}

}  // namespace korva
