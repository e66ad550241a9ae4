#include "engine/app/app.h"

#include "engine/app/workers.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage.h"
#include "engine/tween/tween.h"

namespace korva {
namespace {

// Of each frame, so much goes to the work that waits for the main loop where no thread can be had; behind the waiting
// sign, which is all that such a frame draws, that work is what the player waits for, and takes most of the frame.
constexpr std::chrono::milliseconds kHandedOffWork{4}, kHandedOffWorkWaited{20};

}  // namespace

App::App(Platform platform) {
  Workers::Open(platform.hasThreads);
  Storage::Open(std::move(platform.files), std::move(platform.dataFolder));
  Prefs::Load();
  Calendar::Open(std::move(platform.clock));
  Graphics::Open(std::move(platform.graphics));
  Audio::Open(std::move(platform.audio));
  Device::SetHapticMotor(std::move(platform.haptics));
  Device::SetNetworkProbe(std::move(platform.network));
  Device::SetRegion(std::move(platform.region));
  Random::Seed(platform.seed);
}

App::~App() {
  World::Clear();
  Prefs::Save();
}

App::FreshStart::~FreshStart() { PerRunBase::ResetAll(); }

void App::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  if (isPaused) Input::QueueFocusLost();
  Audio::SetInBackground(isPaused);
  World::NotifyPause(isPaused);
  if (isPaused) Prefs::Save();
}

void App::Step(float seconds) {
  Calendar::Advance(seconds);
  hasOpenedScene_ = false;
  if (isPaused_) return;
  // Behind the waiting sign the game stands still, so that what it was about to show opens once it has arrived; so it
  // does behind a curtain that waits for what it hides. Only the work handed off goes on, and what is touched meanwhile
  // touches nothing.
  const bool isHeldBack = Graphics::TakeHoldBack();
  if (Graphics::IsCovered() || isHeldBack) {
    Input::DropPointer();
    Workers::RunWaiting(kHandedOffWorkWaited);
    return;
  }
  Time::Advance(seconds);
  hasOpenedScene_ = Scenes::ActivateLoaded();
  Assets::KeepSharp(Screen::Density());
  if (World::IsEditing()) {
    World::Run(Phase::EditorUpdate);
    World::FlushDestroyed();
    return;
  }
  if (Screen::TakeNewShape()) World::NotifyScreenResize();
  Input::Dispatch();
  Workers::RunWaiting(kHandedOffWork);
  World::RunStarts();
  while (Time::TakeFixedStep()) {
    World::Run(Phase::FixedUpdate);
    Physics2D::Step();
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
