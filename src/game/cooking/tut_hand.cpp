/*
 * Shows one hint step at a time, either pinning the hand to a spot or tracing a path in a loop.
 * Show is the centre of it: it clears the running hint, passes over finished steps and starts the
 * next. The step index and angle outlast each call, so that a resize can redo the hint and a
 * finished step can lead to the next.
 */
#include "game/cooking/tut_hand.h"

#include "engine/animator/animator.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace korva {
namespace {

constexpr float kPause = 0.5f, kBeat = 0.1f, kFadeIn = 0.2f, kFadeOut = 0.3f;

// Nodes win over fixed positions, and are read at each call, so a control that has moved is found
// in its new place.
std::vector<Vec3> SpotsOf(const TutStep& step) {
  std::vector<Vec3> spots;
  for (const ObjectRef& node : step.Nodes) spots.push_back(node->Position());
  if (spots.empty()) {
    for (Vec2 position : step.NodePositions) spots.emplace_back(position, 0);
  }
  return spots;
}

}  // namespace

void TutHand::OnEnable() {
  if (autoStart) Show(0);
}

// A tap goes on where it is; a trace starts anew on the new places.
void TutHand::OnScreenResize() {
  if (!isShowingStep || !object()->IsActiveInHierarchy()) return;
  const TutStep& step = tutSteps.at(TutStepIndex);
  step.Type == TutorialType::Tap ? object()->SetPosition(SpotsOf(step).at(0)) : Show(angle);
}

void TutHand::ShowOnly(TutStep step, float newAngle) {
  tutSteps = {std::move(step)};
  Show(newAngle);
}

void TutHand::Show(float newAngle) {
  angle = newAngle;
  // Comes before the search, so that the hand stays hidden if every step is done.
  StopAndHide();
  while (TutStepIndex < std::ssize(tutSteps) && tutSteps[TutStepIndex].IsDone) ++TutStepIndex;
  if (TutStepIndex >= std::ssize(tutSteps)) return;

  const TutStep& step = tutSteps[TutStepIndex];
  // The tapping animation must not play while the hand traces a path.
  if (animator) animator->SetEnabled(step.Type == TutorialType::Tap);
  if (step.Type == TutorialType::Tap) {
    hand->SetActive(true);
    Tween::AlphaAll(hand, 1, 0);  // A move that was stopped may have left it faded.
    object()->SetPosition(SpotsOf(step).at(0));
  } else {
    StartMoving(SpotsOf(step));
  }
  object()->SetEulerAngles({0, 0, angle});
  isShowingStep = true;  // Moving stops and hides what was shown.
}

void TutHand::StartMoving(std::vector<Vec3> points) {
  StopAndHide();
  currentCoroutine = StartCoroutine(CoMove(std::move(points)));
}

// Takes the points by value, since the coroutine outlives the call that started it. The trail is
// off while the hand jumps to the first point, or it would draw a streak from the old place.
Routine TutHand::CoMove(std::vector<Vec3> points) {
  co_await WaitSeconds{kPause};
  SetTrail(false);
  co_await WaitSeconds{kBeat};
  object()->SetPosition(points.at(0));
  Tween::AlphaAll(hand, 1, kFadeIn);
  co_await WaitSeconds{kBeat};
  hand->SetActive(true);
  SetTrail(true);
  Tween::MoveThrough(this, points, handMoveSpeed).OnComplete(this, [this, points] {
    Tween::AlphaAll(hand, 0, kFadeOut).OnComplete(this, [this, points] {
      // The new pass is stored as the current one, so that StopAndHide can reach it.
      currentCoroutine = StartCoroutine(CoMove(points));
    });
  });
}

// A pass lives by turns in the coroutine, in the move on this and in the fade on the hand, so all
// three have to be stopped.
void TutHand::StopAndHide() {
  isShowingStep = false;
  Tween::Cancel(this);
  Tween::Cancel(hand);
  SetTrail(false);
  hand->SetActive(false);
  StopCoroutine(currentCoroutine);
}

void TutHand::SetTrail(bool isOn) {
  if (trailRenderer) trailRenderer->SetEnabled(isOn);  // Disabling a trail clears it.
}

void TutHand::FinishTutStep(int step) {
  tutSteps.at(step).IsDone = true;
  // A step finished early, or while the hand is inactive, is just marked, and Show passes over it
  // later.
  if (!object()->IsActiveInHierarchy() || step != TutStepIndex) return;
  TutStepIndex = step + 1;
  Show(angle);
}

}  // namespace korva
