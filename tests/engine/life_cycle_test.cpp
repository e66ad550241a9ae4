/*
 * Records the callbacks that components receive and compares the whole trace, so that a missing,
 * doubled or misplaced call shows. Each Diary appends "name.event" to one string shared by them
 * all, and Take returns and empties it. BusyDiary adds a note for each step of a frame, and
 * LastWill runs a test's own code in the middle of a destruction. The tests move time on with
 * Step, since starts and destructions wait for a frame.
 */
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/app_test.h"

namespace korva {
namespace {

// Writes down what happens to it, such as "A.Awake".
class Diary : public Component {
 public:
  static std::string Take() { return std::exchange(*entries_, ""); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }

 protected:
  void Note(std::string_view what) { *entries_ += fmt::format("{}.{} ", object()->name, what); }

 private:
  // Per run, so that a relaunch empties it: a plain static would carry the notes of one run into
  // the next.
  static inline PerRun<std::string> entries_;
};

// Leaves Awake and Enable out of the trace and uses OnEnable to schedule a tween, a routine and a
// delayed call, all due in the first frame.
class BusyDiary : public Diary {
 public:
  void Awake() override {}
  void OnEnable() override {
    Tween::Wait(this, 0).OnComplete(this, [this] { Note("Tween"); });
    StartCoroutine(CoNote());
    Invoke(&BusyDiary::Delayed, 0);
  }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void Animate() override { Note("Animate"); }
  void Layout() override { Note("Layout"); }
  void EditorUpdate() override { Note("Editor"); }

 private:
  void Delayed() { Note("Delayed"); }
  Routine CoNote() {
    co_await WaitFrame{};
    Note("Routine");
    co_await WaitEndOfFrame{};
    Note("EndOfFrame");
    // Ends the trace after one frame. Disable and Destroy come only after Layout, because
    // destruction waits for the end of the frame.
    Destroy(this);
  }
};

struct LastWill : Component {
  std::function<void()> will;
  void OnDestroy() override { will(); }
};

using LifeCycleTest = AppTest;

TEST_F(LifeCycleTest, AllOfABuildWakesInHierarchyOrderBeforeAnyOfItStarts) {
  ObjectRef sleeper;
  World::Build([&] {
    const auto a = Make<Diary>("A");
    // Made before B but expected after it: B is A's child, and hierarchy order beats the order of
    // making.
    Make<Diary>("C");
    Make<Diary>("B", a);
    sleeper = Make<Diary>("D");
    sleeper->SetActive(false);
    // Nothing wakes while the build is still running.
    EXPECT_EQ(Diary::Take(), "");
  });
  Step();
  EXPECT_EQ(Diary::Take(), "A.Awake A.Enable B.Awake B.Enable C.Awake C.Enable A.Start B.Start C.Start ");

  for (const bool isActive : {true, false, true}) {
    sleeper->SetActive(isActive);
    Step();
  }
  // Awake and Start come once, at the first activation; the later one brings only Enable.
  EXPECT_EQ(Diary::Take(), "D.Awake D.Enable D.Start D.Disable D.Enable ");
}

TEST_F(LifeCycleTest, AFrameRunsItsStepsInOrder) {
  Make<BusyDiary>("A");
  // Two fixed steps' worth of time gives two Fixed notes before the one Update.
  app->Step(2 * Time::kFixedStep);
  EXPECT_EQ(Diary::Take(),
            "A.Start A.Fixed A.Fixed A.Update A.Delayed A.Routine A.Tween A.Animate A.EndOfFrame A.Layout "
            "A.Disable A.Destroy ");
  app->Step(60);
  // A frame of a minute is cut to the longest one allowed, so a long stall does not reach the game
  // as one huge step.
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
}

TEST_F(LifeCycleTest, ARefTurnsNullAtTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
  const auto parent = Make<Diary>("A");
  const auto child = Make<Diary>("B", parent);
  Destroy(parent);
  EXPECT_TRUE(child);
  Step();
  // Meant to take the slots that were just freed. The old refs must stay null and not point to the
  // newcomers.
  for (int i = 0; i < 4; ++i) Make<Diary>();
  EXPECT_FALSE(parent || child);
  EXPECT_THROW(child->SetEnabled(false), std::logic_error);
}

TEST_F(LifeCycleTest, AChildMovedOutOfADoomedParentLivesOnLikeAnyOther) {
  const ObjectRef parent = Object::Create("Parent"), child = Make<Diary>("A", parent);
  Destroy(parent);
  // Moved within the same frame, before the destruction is carried out, so the child is no longer
  // part of what goes.
  child->SetParent({});
  Step();
  Destroy(child);
  Step();
  EXPECT_EQ(Diary::Take(), "A.Awake A.Enable A.Start A.Disable A.Destroy ");
}

TEST_F(LifeCycleTest, WhatADestructionHandlerMakesOrRevivesEndsWithTheScene) {
  const auto first = Make<Diary>("A");
  first->object()->Add<LastWill>()->will = [&] {
    // The revival leaves no Enable in the trace. B and C do wake, but they end within the same
    // load and so have no Start.
    first->SetEnabled(true);
    Make<Diary>("B", first);
    Make<Diary>("C");
  };
  Diary::Take();
  Scenes::Register("Next", [] {});
  Scenes::Load("Next");
  Step();
  EXPECT_EQ(Diary::Take(),
            "A.Disable A.Destroy B.Awake B.Enable C.Awake C.Enable B.Disable B.Destroy C.Disable C.Destroy ");
  EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, AHeldLoadLeavesTheSceneAloneAndKeptObjectsSurviveIt) {
  const ObjectRef old = Object::Create("Old"), kept = Object::Create("Kept");
  World::KeepAcrossScenes(kept);
  Scenes::Register("Next", [] {});
  const auto load = Scenes::Load("Next");
  load->allowSceneActivation = false;
  // However many frames pass, the old scene stays until activation is allowed.
  Step(3);
  EXPECT_TRUE(old);
  load->allowSceneActivation = true;
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(LifeCycleTest, NothingRunsInTheBackgroundOrWakesInEditMode) {
  Make<Diary>("A");
  Diary::Take();
  app->SetPaused(true);
  // A repeated pause is not reported again. The step while paused starts nothing either, or the
  // trace would hold A.Start.
  app->SetPaused(true);
  Step();
  app->SetPaused(false);
  EXPECT_EQ(Diary::Take(), "A.Pause A.Resume ");

  World::SetEditing(true);
  Make<BusyDiary>("B");
  Step();
  // While editing, only EditorUpdate runs: no Start, no Update and nothing that OnEnable would
  // have scheduled.
  EXPECT_EQ(Diary::Take(), "B.Editor ");
}

TEST_F(LifeCycleTest, ARelaunchStartsFresh) {
  const int firstDraw = Random::Range(0, 1 << 30);
  // Each of these would leak into the next run if it were not reset: a kept object, an endless
  // tween, a stopped clock and the notes of this step.
  const auto kept = Make<BusyDiary>();
  World::KeepAcrossScenes(kept);
  Tween::Spin(Object::Create("Wheel"), 360, 1).Loop();
  Time::SetScale(0);
  Step();

  Relaunch();
  EXPECT_FALSE(kept);
  EXPECT_EQ(World::ObjectCount() + Tween::Count() + Time::Frame(), 0u);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Diary::Take(), "");
  // The random numbers start over as well, so the first draw is the same again.
  EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);
}

}  // namespace
}  // namespace korva
