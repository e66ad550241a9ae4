/*
 * Turns a pointer swipe into a cut. From press to release the swipe is kept as one straight
 * segment in world space, and a ray along it gathers the colliders that it crosses. Only the
 * release judges those hits and reports success. While nobody touches it, an enabled line spans
 * the first two colliders instead.
 */
#include "game/cooking/cut_point.h"

#include "engine/core/toolchain.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/shell/camera_controller.h"

namespace korva {
namespace {

constexpr float kFlashTime = 0.1f;

Vec3 ToWorld(Vec2 screenPoint) { return CameraController::Instance()->GameCamera->ScreenToWorldPoint(screenPoint); }

}  // namespace

void CutPoint::SetActive(bool isActive) {
  // The points are taken from the object's place at this moment, so move the cutter before
  // calling: at (2, 1) an offset of (0, 1.5) records (2, 2.5).
  CutBoxPoints.clear();
  for (const auto& collider : colliders) {
    CutBoxPoints.push_back(Vec2(object()->Position()) + collider->offset);
    collider->SetEnabled(isActive);
  }
  BeginLineAt(Input::PointerPosition());
  cutLine->object()->SetActive(isActive);
  cutLine->SetEnabled(isActive);
  cutLine->material().textureScale = {1 / cutLine->startWidth, 1};
}

void CutPoint::BeginLineAt(Vec2 screenPoint) {
  cutTrail->Clear();
  cutLinePoses.fill(ToWorld(screenPoint));
  DrawLine();
}

void CutPoint::OnPointerDown(const PointerEvent& event) {
  isTouching = true;
  raycastHits.clear();
  BeginLineAt(event.position);
  eCut->object()->SetPosition(cutLinePoses[0]);
  eCut->Play();
}

void CutPoint::Update() {
  if (isTouching) {
    ExtendSwipeTo(Input::PointerPosition());
  } else if (cutLine->IsEnabled()) {
    const Vec2 origin = cutLine->object()->Position();
    cutLinePoses = {Vec3(origin + colliders.at(0)->offset, 0), Vec3(origin + colliders.at(1)->offset, 0)};
  }
  DrawLine();
}

void CutPoint::ExtendSwipeTo(Vec2 screenPoint) {
  cutLinePoses[1] = ToWorld(screenPoint);
  eCut->object()->SetPosition(cutLinePoses[1]);
  const Vec2 way = cutLinePoses[1] - cutLinePoses[0];
  // The hits are replaced, not added to, so a swipe that crosses a collider and then draws back
  // loses it.
  raycastHits = Physics2D::RaycastAll(cutLinePoses[0], way, glm::length(way));
  // The screens share the world's coordinates, but their triggers do not lie on the counter.
  std::erase_if(raycastHits, [](const RaycastHit2D& hit) { return hit.collider->object()->FindInParents<Canvas>(); });
}

void CutPoint::OnPointerUp(const PointerEvent& event) {
  ExtendSwipeTo(event.position);  // A quick swipe may have begun in this very frame.
  isTouching = false;
  cutLine->SetEnabled(false);
  eCut->Stop();

  const auto isOwn = [this](const RaycastHit2D& hit) { return hit.collider->object() == object(); };
  // With two colliders, a swipe that misses one has 1 hit and one that also meets a foreign
  // collider has 3; both leave without a cut, and the line stays hidden until the next arming.
  if (raycastHits.size() != colliders.size() || !ranges::all_of(raycastHits, isOwn)) return;
  cutTrail->Clear();
  cutTrail->object()->SetPosition(cutLinePoses[0]);
  Tween::Move(cutTrail, cutLinePoses[1], kFlashTime);
  OnCutSuccess();
}

void CutPoint::DrawLine() { cutLine->positions.assign(cutLinePoses.begin(), cutLinePoses.end()); }

}  // namespace korva
