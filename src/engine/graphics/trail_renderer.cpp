/*
 * Notes in Animate where the object has been, and draws a band through those places in Draw. The
 * marks are in world units, so Draw resets the painter's matrix first.
 */
#include "engine/graphics/trail_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace korva {
namespace {

constexpr float kShortestStep = 4 / kPixelsPerUnit;
constexpr int kUsualMarks = 128;

}  // namespace

void TrailRenderer::Animate() {
  const double now = Time::Now();
  const Vec2 here = object()->WorldMatrix().origin;
  marks_.reserve(kUsualMarks);
  // The last mark stays, for the next move to start from.
  while (marks_.size() > 1 && now - marks_.front().time > time) marks_.erase(marks_.begin());
  if (marks_.empty() || glm::distance(marks_.back().position, here) >= kShortestStep) {
    marks_.push_back({here, now});
  } else if (marks_.size() == 1) {
    // Keeps the one mark of a resting object fresh. Otherwise it would be too old as soon as a
    // second joined it, and the trail would start late.
    marks_.back().time = now;
  }
}

void TrailRenderer::Draw(Painter& painter) {
  ribbon_.clear();
  ribbon_.reserve(marks_.capacity());
  for (const Mark& mark : marks_) ExtendRibbon(ribbon_, mark.position);
  if (ribbon_.size() < 2) return;

  // The oldest mark comes first, so the tail's width and colour do too.
  TaperRibbon(ribbon_, Vec2(endWidth, startWidth) / kPixelsPerUnit, endColor * color, startColor * color);
  const float length = ribbon_.back().u;
  for (RibbonPoint& point : ribbon_) point.u /= length;
  painter.SetWorldMatrix({});
  DrawRibbon(painter, ribbon_, sprite.get());
}

}  // namespace korva
