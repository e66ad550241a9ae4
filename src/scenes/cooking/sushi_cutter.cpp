#include "scenes/cooking/sushi_cutter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"
#include "game/cooking/cut_point.h"
#include "game/shell/camera_controller.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/world_sprite.h"

namespace korva {
namespace {

constexpr float kReach = 2.3f;  // From the log's axis to either end of the guide.
// Around each end. They all but meet, so any stroke that crosses the log's axis near the guide cuts.
constexpr Vec2 kColliderSize{3.6f, 4.3f};

constexpr Vec3 kKnifeRest{0.1f, -4.1f, 0};
constexpr float kKnifeScale = 0.85f, kKnifeTilt = 8, kKnifeReturnTime = 0.25f;

void BuildGuide(CutPoint& cutter, Node parent, int order) {
  const Node line = parent.Group("Line");
  cutter.cutLine = line.Add<LineRenderer>();
  cutter.cutLine->sortingOrder = order;
  cutter.cutLine->SetWidth(0.46f);
  cutter.cutLine->material().sprite = Assets::Sprite("kitchen/guide_dash");

  // The dashes go with the first stroke. This band and its arrows stay, to show where to try again.
  const Node band = kit::WorldSprite(line, "CutGuide", "ui/pill_flat", order - 1).Tint(kWhite.WithAlpha(0.4f));
  band.Get<SpriteRenderer>()->drawMode = DrawMode::Sliced;
  band.Get<SpriteRenderer>()->size = {0.44f, 2 * kReach};
  for (float angle : {0, 180}) {
    const Node arrow = kit::WorldSprite(line.Group("End").Angle(angle), "Arrow", "kitchen/guide_arrow", order);
    arrow.At(0, kReach + 0.25f).Plays(kit::Bobbing(0.16f, 0.8f));
  }
}

void BuildEffects(CutPoint& cutter, Node parent, int order) {
  const auto flash = cutter.cutTrail = parent.Group("Flash").Add<TrailRenderer>();
  flash->sortingOrder = order;
  flash->sprite = Assets::Sprite("kitchen/knife_flash");
  flash->time = 0.22f;
  flash->startWidth = flash->endWidth = 90;
  flash->endColor = kWhite;

  cutter.eCut = kit::Twinkles(parent, "Sparkles", {40, 40});
  cutter.eCut->sortingOrder = order;
  ParticleSettings& sparkles = cutter.eCut->settings;
  sparkles.sprites.push_back(Assets::Sprite("kitchen/grain"));
  sparkles.colors = {kWhite};
  sparkles.rate = 50;
  sparkles.lifetime = {0.3f, 0.5f};
  sparkles.speed = {80, 260};
  sparkles.staysBehind = true;
}

// It waits at the near end of the guide, and goes with the finger.
void BuildKnife(Node cutter, int order) {
  const Node knife = kit::WorldSprite(cutter, "Knife", "kitchen/knife", order).At(kKnifeRest.x, kKnifeRest.y);
  knife.Scale(kKnifeScale).Angle(kKnifeTilt);
  const auto finger = cutter.Add<PointerEvents>();
  const auto follow = [knife](const PointerEvent& event) {
    Tween::Cancel(knife);
    knife->SetPosition(CameraController::Instance()->GameCamera->ScreenToWorldPoint(event.position));
  };
  finger->onDown.Add(finger, follow);
  finger->onDrag.Add(finger, follow);
  finger->onUp.Add(finger, [knife] { Tween::MoveLocal(knife, kKnifeRest, kKnifeReturnTime).Eased(Ease::easeOutQuad); });
}

}  // namespace

Node BuildSushiCutter(Node parent, int sortingOrder) {
  const Node node = parent.Group("Cutter").Inactive();
  const auto cutter = node.Add<CutPoint>();
  for (float y : {kReach, -kReach}) {
    const auto collider = cutter->colliders.emplace_back(node.Add<BoxCollider2D>());
    collider->offset = {0, y};
    collider->size = kColliderSize;
  }
  BuildGuide(*cutter, node, sortingOrder);
  BuildEffects(*cutter, node, sortingOrder);
  BuildKnife(node, sortingOrder);
  return node;
}

}  // namespace korva
