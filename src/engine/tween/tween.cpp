// Running, tuning and cancelling tweens. Their kinds are in tween_kinds.cpp.
#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

namespace korva {
namespace {

// Sorted by id. Any callback may append, so none is called while a reference into the list is in use.
PerRun<std::vector<TweenState>> tweens;
// Raised before use, so appending keeps the list sorted, and 0, the id of an empty handle, is
// never given out.
std::uint64_t lastId = 0;

// A tween that is over stays in the list until AdvanceAll drops it, so a matching id is not
// enough. The pointer holds only until the list changes.
TweenState* Find(std::uint64_t id) {
  const auto found = ranges::lower_bound(*tweens, id, {}, &TweenState::id);
  return found != tweens->end() && found->id == id && found->target ? &*found : nullptr;
}

// The order matters: a relative goal needs the start just read, and the speed needs both ends
// final. For the nearest angle the start moves, not the goal, so the tween still ends on the exact
// goal: from 350 to 10 the start becomes -10, a turn of 20 degrees.
void ReadStart(TweenState& tween) {
  tween.isStarted = true;
  if (tween.read) tween.from = tween.read(*tween.target);
  if (tween.goal == TweenState::Goal::Relative) tween.to += tween.from;
  if (tween.goal == TweenState::Goal::NearestAngle) tween.from += 360.f * glm::round((tween.to - tween.from) / 360.f);
  if (tween.speed > 0) tween.duration = glm::distance(tween.from, tween.to) / tween.speed;
}

// The fraction of the time that has passed. An endless tween's clock is wound back, so that it never loses precision.
float Progress(TweenState& tween) {
  if (tween.duration <= 0) return 1;
  if (tween.repeat == TweenState::Repeat::Never) {
    return tween.elapsed + Time::kTolerance >= tween.duration ? 1 : tween.elapsed / tween.duration;
  }
  const float period = tween.duration * (tween.repeat == TweenState::Repeat::PingPong ? 2 : 1);
  if (tween.elapsed >= period) tween.elapsed = std::fmod(tween.elapsed, period);
  // Folds the way back of a ping-pong: with a duration of 2, an elapsed 3 gives 0.5. Below one
  // duration it is the plain fraction.
  return 1 - std::abs(1 - tween.elapsed / tween.duration);
}

// Callbacks may append and so move the list, hence the index and the fresh lookup through self().
// The extras have their own allocation, which stays put when the list moves.
void Step(std::size_t index) {
  const auto self = [index]() -> TweenState& { return (*tweens)[index]; };
  TweenState::Extras* const extras = self().extras.get();
  if (!self().isStarted) {
    ReadStart(self());
    if (extras) extras->onStart();
    if (!self().target) return;
  }

  TweenState& tween = self();
  const float progress = Progress(tween);
  // A ping-pong also reaches 1, at its turning point, without being over.
  const bool isOver = progress == 1 && tween.repeat == TweenState::Repeat::Never;
  // The last step leaves the curve out, as its last key need not be 1, while Evaluate gives
  // exactly 1 there.
  const bool hasCurve = extras && !extras->curve.IsEmpty() && !isOver;
  const float eased = hasCurve ? extras->curve.Evaluate(progress) : Evaluate(tween.ease, progress);
  if (tween.write) tween.write(*tween.target, Lerp(tween.from, tween.to, eased));
  if (extras) {
    if (extras->apply) extras->apply(*tween.target, eased);
    extras->onUpdate();
  }
  if (!isOver || !self().target) return;
  // Cleared before the callback, so that inside onComplete the tween no longer counts as running
  // and cannot be completed a second time.
  self().target = {};
  if (extras) extras->onComplete();
}

}  // namespace

Tween Tween::Begin(TweenState&& state) {
  state.id = ++lastId;
  tweens->push_back(std::move(state));
  return Tween(lastId);
}

template <class Change>
Tween Tween::With(Change change) const {
  if (TweenState* tween = Find(id_)) change(*tween);
  return *this;
}

// AdvanceAll takes no step while the clock is negative, so the start value is read when the delay
// ends. Time beyond the delay counts: -0.02 plus a frame of 0.05 starts at 0.03.
Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& t) { t.elapsed = -seconds; });
}
Tween Tween::Eased(Ease ease) const {
  return With([&](TweenState& t) { t.ease = ease; });
}
Tween Tween::Eased(const Curve& curve) const {
  return With([&](TweenState& t) { t.Extra().curve = curve; });
}
// Takes effect in ReadStart, so it must be set before the first step.
Tween Tween::AtSpeed(float unitsPerSecond) const {
  return With([&](TweenState& t) { t.speed = unitsPerSecond; });
}
Tween Tween::Unscaled() const {
  return With([](TweenState& t) { t.isUnscaled = true; });
}
Tween Tween::Loop() const {
  return With([](TweenState& t) { t.repeat = TweenState::Repeat::Loop; });
}
Tween Tween::PingPong() const {
  return With([](TweenState& t) { t.repeat = TweenState::Repeat::PingPong; });
}
Tween Tween::OnStart(Action action) const {
  return With([&](TweenState& t) { t.Extra().onStart = std::move(action); });
}
Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& t) { t.Extra().onUpdate = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& t) { t.Extra().onComplete = std::move(action); });
}

bool Tween::IsRunning() const { return Find(id_) != nullptr; }

void Tween::Cancel() const {
  With([](TweenState& t) { t.target = {}; });
}

void Tween::Cancel(ObjectRef object, bool runCompletions) {
  const EntityId id = object->id();
  // The count is taken first, so tweens that a completion starts on the same object survive. The
  // reference is not used after the callback, which may move the list.
  for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {
    TweenState& tween = (*tweens)[i];
    if (tween.object.id() != id || !tween.target) continue;
    tween.target = {};
    if (runCompletions && tween.extras) tween.extras->onComplete();
  }
}

void Tween::Reserve(int capacity) { tweens->reserve(capacity); }

int Tween::Count() {
  return ranges::count_if(*tweens, [](const TweenState& t) { return static_cast<bool>(t.target); });
}

void Tween::AdvanceAll() {
  const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();
  bool hasEnded = false;
  // Tweens made by callbacks during this pass lie beyond the count and take their first step in a
  // later one. Nothing is erased inside the loop, which keeps the indices valid.
  for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {
    TweenState& tween = (*tweens)[i];
    if (!tween.target) {
      hasEnded = true;
      continue;
    }
    const float step = tween.isUnscaled ? unscaledDelta : delta;
    tween.elapsed += step;
    if (step > 0 && tween.elapsed >= 0) Step(i);
  }
  // Most frames end no tween, and then need no second pass to drop them.
  if (hasEnded) std::erase_if(*tweens, [](const TweenState& t) { return !t.target; });
}

}  // namespace korva
