// The pointing hand of the first days' hints. It taps on one spot, or traces a path over and over.
#pragma once

#include "engine/scene/component.h"
#include "game/cooking/tut_step.h"

namespace korva {

class Animator;
class TrailRenderer;

class TutHand : public Component {
 public:
  ObjectRef hand;
  Ref<Animator> animator;            // Optional: the tapping.
  Ref<TrailRenderer> trailRenderer;  // Optional.
  std::vector<TutStep> tutSteps;
  float handMoveSpeed = 10;  // World units a second.
  bool autoStart = true;
  int TutStepIndex = 0;

  void OnEnable() override;
  // Its spots are places of controls, which a new shape may move.
  void OnScreenResize() override;

  // Shows the first step that is not done, turned by so many degrees.
  void Show(float newAngle);
  // Replaces the steps with this one, and shows it.
  void ShowOnly(TutStep step, float newAngle);
  void StopAndHide();
  void StartMoving(std::vector<Vec3> points);
  void FinishTutStep(int step);

 private:
  Routine CoMove(std::vector<Vec3> points);
  void SetTrail(bool isOn);

  RoutineId currentCoroutine = RoutineId::None;
  float angle = 0;
  bool isShowingStep = false;
};

}  // namespace korva
