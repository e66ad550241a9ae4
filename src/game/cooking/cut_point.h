// The cutter: colliders that one swipe must cross, all of them and no other. It shows the guide and draws the swipe.
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/physics/physics_2d.h"

namespace korva {

class LineRenderer;
class ParticleSystem;
class TrailRenderer;

class CutPoint : public Component, public PointerHandler {
 public:
  std::vector<Ref<BoxCollider2D>> colliders;  // On its own object. The guide runs from the first to the second.
  Ref<LineRenderer> cutLine;
  Ref<TrailRenderer> cutTrail;
  Ref<ParticleSystem> eCut;

  Action OnCutSuccess;
  std::vector<Vec2> CutBoxPoints;  // Where the colliders were at the last SetActive.

  // Arms or disarms it. Only arming brings the line back after a swipe.
  void SetActive(bool isActive);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;

 private:
  void BeginLineAt(Vec2 screenPoint);
  void ExtendSwipeTo(Vec2 screenPoint);
  void DrawLine();

  bool isTouching = false;
  std::array<Vec3, 2> cutLinePoses{};
  std::vector<RaycastHit2D> raycastHits;
};

}  // namespace korva
