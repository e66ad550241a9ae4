// Who owns a callback, and what becomes of it when the owner is destroyed, deactivated or copied, or when it throws.
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/allocations.h"
#include "support/app_test.h"

namespace korva {
namespace {

// Gives the tests a method that counts, one that throws and a routine that calls either, along
// with references and an event for copying.
struct Counter : Component {
  int* count = nullptr;  // Outside, so that a call after the counter's end would still show.
  Ref<Counter> partner;
  std::vector<ObjectRef> watched;
  Event<> onPoke;

  void Count() { ++*count; }
  void Fail() { throw std::runtime_error("out of rice"); }
  Routine CoAfter(float seconds, void (Counter::*method)()) {
    co_await WaitSeconds{seconds};
    (this->*method)();
  }
};

class OwnershipTest : public AppTest {
 protected:
  // The number of calls that CallInEveryWay sets up for its owner. A way added there must be
  // counted here.
  static constexpr int kWays = 7;

  Ref<Counter> MakeCounter(int& count, ObjectRef parent = {}) {
    const auto counter = Make<Counter>("Counter", parent);
    counter->count = &count;
    return counter;
  }

  // Has `method` called once in every way there is, about a second from now.
  void CallInEveryWay(Ref<Counter> owner, void (Counter::*method)()) {
    if (!bystander) bystander = Make<Counter>("Bystander");
    // Has to live through the scene reloads, since its event and tweens carry some of the calls
    // and later cases use it again.
    World::KeepAcrossScenes(bystander);
    owner->Invoke(method, 1);
    owner->StartCoroutine(owner->CoAfter(1, method));
    Tween::Scale(owner, 2, 1).OnComplete(owner, method);
    Tween::Wait(bystander, 1).OnComplete(owner, method);
    // With no duration the setter is called just once, when the delay is over.
    Tween::Value(0, 1, 0, {owner, method}).Delay(1);
    bystander->onPoke.Add(owner, method);
    // The raw pointer does not notice the owner's end. Only the owner passed to Add keeps the
    // event from calling through it too late.
    bystander->onPoke.Add(owner, [raw = owner.get(), method] { (raw->*method)(); });
    // Empties the event before calling it, so the listeners of one case are not still there in the
    // next. This one tween accounts for two of the seven ways.
    Tween::Wait(bystander, 1).OnComplete(bystander, [this] { std::exchange(bystander->onPoke, {})(); });
  }

  Ref<Counter> bystander;
  int calls = 0;
};

TEST_F(OwnershipTest, NoCallbackOutlivesItsOwner) {
  // The counter that a reload makes shares the tally, but nothing calls it, so it adds nothing.
  Scenes::Register("Game", [&] { MakeCounter(calls); });
  struct Case {
    const char* name;
    std::function<void(Ref<Counter>)> end;
    int expectedCalls;
  };
  // Each case ends the owner in its own way at 0.9 seconds, just before the calls are due.
  // Deactivating loses only the routine, which leaves six.
  const Case cases[]{
      {"alive", [](auto) {}, kWays},
      {"inactive, which stops only routines", [](auto owner) { owner->object()->SetActive(false); }, kWays - 1},
      {"component destroyed", [](auto owner) { World::DestroyComponent(owner); }, 0},
      {"parent destroyed", [](auto owner) { Destroy(owner->object()->parent()); }, 0},
      {"scene reloaded", [](auto) { Scenes::Load("Game"); }, 0},
      {"kept across a scene reload",
       [](auto owner) {
         World::KeepAcrossScenes(owner->object()->parent());
         Scenes::Load("Game");
       },
       kWays},
  };
  for (const auto& [name, end, expectedCalls] : cases) {
    calls = 0;
    // Put under a parent so that the parent's destruction and its keeping can be tried as well.
    const auto owner = MakeCounter(calls, Object::Create("Parent"));
    CallInEveryWay(owner, &Counter::Count);
    Wait(0.9f);
    EXPECT_EQ(calls, 0) << name;
    end(owner);
    Wait(1);
    EXPECT_EQ(calls, expectedCalls) << name;
    // The tweens of a dead owner must be gone too, and not merely silent.
    EXPECT_EQ(Tween::Count(), 0) << name;
  }
}

TEST_F(OwnershipTest, AnExceptionEndsOnlyItsHandlerAndNamesTheObject) {
  CallInEveryWay(MakeCounter(calls, Object::Create("Kitchen")), &Counter::Fail);
  // Both owners listen to the same event, which the first of the two tweens empties and calls. So
  // the throwing listeners run ahead of the counting ones in one call, and the second tween finds
  // nothing left.
  CallInEveryWay(MakeCounter(calls), &Counter::Count);
  Wait(2);
  EXPECT_EQ(calls, kWays);
  EXPECT_EQ(Log::TakeErrors("Kitchen/Counter: out of rice").size(), std::size_t{kWays});
}

TEST_F(OwnershipTest, AnEventReachesTheListenersThatItHadInOrderAndAllocatesNothing) {
  const auto owner = MakeCounter(calls);
  auto event = std::make_unique<Event<>>();
  std::string heard;
  event->Add(owner, [&] {
    heard += "a";
    // Destroys the event while it is being called; b and c must still hear it.
    event.reset();
  });
  event->Add(owner, [&] { heard += "b"; });
  event->Add(owner, [&] { heard += "c"; });
  // Taken after the listeners are added, so that only the call itself is measured. Three letters
  // fit into the string's own buffer.
  const std::size_t before = AllocationCount();
  (*event)();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(heard, "abc");
}

TEST_F(OwnershipTest, DelayedCallsRepeatOnTimeAndAreCancelledByTheirFunction) {
  const auto counter = MakeCounter(calls);
  counter->InvokeRepeating(&Counter::Count, 1, 0.5f);
  counter->Invoke(&Counter::Fail, 1);
  counter->CancelInvoke(&Counter::Fail);
  Wait(10);
  // Calls at 1, 1.5 and so on up to 10: nine seconds at two a second, and the first one.
  EXPECT_EQ(calls, 19);
  counter->CancelInvoke();
  Wait(1);
  EXPECT_EQ(calls, 19);
}

TEST_F(OwnershipTest, ReferencesIntoACopiedSubtreeFollowTheCopy) {
  const ObjectRef outside = Object::Create("Outside");
  const auto original = MakeCounter(calls);
  original->partner = MakeCounter(calls, original);
  // A cycle between parent and child, so the copy has to translate references in both directions.
  original->partner->partner = original;
  original->watched = {original->partner, outside};
  original->onPoke.Add(original->partner, &Counter::Count);

  const auto copy = Instantiate(original, {});
  ASSERT_EQ(ObjectRef(copy->partner), copy->object()->Child(0));
  EXPECT_EQ(copy->partner->partner, copy);
  // The child is swapped for its copy, while the object outside the subtree stays the same.
  EXPECT_THAT(copy->watched, testing::ElementsAre(copy->object()->Child(0), outside));
  EXPECT_EQ(original->partner->partner, original);

  int copysCalls = 0;
  // A tally of its own tells the two partners apart: had the copied listener kept its old target,
  // the call would show in calls.
  copy->partner->count = &copysCalls;
  copy->onPoke();
  EXPECT_EQ(copysCalls, 1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace korva
