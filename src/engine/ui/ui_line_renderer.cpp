#include "engine/ui/ui_line_renderer.h"

#include "engine/graphics/painter.h"

namespace korva {
namespace {

constexpr float kRoundness = 0.15f;  // Device pixels by which a chord may miss its arc.

// Draws the line as stretches between cross-sections, each with a rim one device pixel wide that fades out.
class Stroke {
 public:
  Stroke(Painter& painter, float thickness, Color color) : painter_(painter), color_(color) {
    const float rim = 1 / painter.Density();
    inner_ = std::max(thickness - rim, 0.f) / 2;
    outer_ = inner_ + rim;
    step_ = std::sqrt(8 * kRoundness * rim / outer_);
  }

  // One side of a straight stretch.
  void Side(Vec2 from, Vec2 to, Vec2 normal) const { Span(from, normal, to, normal); }

  // Fills the wedge that `normal` sweeps when it turns by `radians`.
  void Arc(Vec2 center, Vec2 normal, float radians) const {
    const int chords = std::ceil(std::abs(radians) / step_);
    for (int i = 0; i < chords; ++i) {
      const Vec2 next = Affine::From({0, 0}, glm::degrees(radians / chords), {1, 1}) * normal;
      Span(center, std::exchange(normal, next), center, next);
    }
  }

 private:
  void Span(Vec2 a, Vec2 normalA, Vec2 b, Vec2 normalB) const {
    const Vertex edgeA{a + normalA * inner_, {}, color_}, edgeB{b + normalB * inner_, {}, color_};
    const Color clear = color_.WithAlpha(0);
    painter_.Quad(nullptr, {Vertex{a, {}, color_}, edgeA, edgeB, Vertex{b, {}, color_}});
    painter_.Quad(nullptr,
                  {edgeA, Vertex{a + normalA * outer_, {}, clear}, Vertex{b + normalB * outer_, {}, clear}, edgeB});
  }

  Painter& painter_;
  Color color_;
  float inner_, outer_, step_;
};

}  // namespace

void UILineRenderer::Draw(Painter& painter) {
  if (thickness <= 0) return;
  constexpr float kHalfTurn = glm::radians(180.f);
  const Stroke stroke(painter, thickness, color);
  std::optional<Vec2> lastLeft;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    if (glm::distance(from, to) == 0) continue;
    const Vec2 left = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    if (lastLeft) {
      const float turn = std::atan2(lastLeft->x * left.y - lastLeft->y * left.x, glm::dot(*lastLeft, left));
      stroke.Arc(from, turn > 0 ? -*lastLeft : *lastLeft, turn);
    } else {
      stroke.Arc(from, left, kHalfTurn);
    }
    stroke.Side(from, to, left);
    stroke.Side(from, to, -left);
    lastLeft = left;
  }
  if (lastLeft) stroke.Arc(points.back(), *lastLeft, -kHalfTurn);
}

}  // namespace korva
