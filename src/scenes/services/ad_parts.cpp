/*
 * Builds the pieces of the house ads as plain nodes under a parent that the caller gives, coloured
 * and filled from a Campaign. Each function returns the node it made or was given, so the caller
 * can go on to place it. Tweens and skeletons here run on unscaled time, and a new piece that
 * moves has to do the same or it would stand still with the game. The like button is the one piece
 * that reports to an AdView.
 */
#include "scenes/services/ad_parts.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/shell/ui_button.h"
#include "scenes/kit/buttons.h"

namespace korva::ads {
namespace {

constexpr float kRaysTurnSeconds = 30;
constexpr float kPulseScale = 1.06f, kPulseSeconds = 0.55f;
constexpr float kPopSeconds = 0.35f;
// Must be at least 2, since SendHearts divides by one less than this.
constexpr int kHearts = 5;
constexpr float kHeartSeconds = 0.8f;

// Puts a skeleton on a new node of its own, so that callers can place it like any other piece.
Node Actor(Node parent, std::string name, RigRef rig, std::string skin, std::string animation) {
  const Node node = parent.Group(std::move(name));
  const auto skeleton = node.Add<Skeleton>();
  skeleton->rig = std::move(rig);
  skeleton->initialSkin = std::move(skin);
  skeleton->initialAnimation = std::move(animation);
  skeleton->isUnscaled = true;
  return node;
}

// A fan of hearts that rise from the button and fade.
void SendHearts(Node button) {
  const Vec2 size = button->Size();
  for (int i = 0; i < kHearts; ++i) {
    // Spreads the hearts evenly from -1 to 1: with five of them, -1, -0.5, 0, 0.5 and 1.
    const float side = i / (kHearts - 1.f) * 2 - 1;
    const Node heart = button.Image("Heart", "ui/icon_heart").Scale(size.y / 240).Angle(-25 * side);
    // In the button's own space, with the middle heart highest. For a button of 320 by 130 the
    // middle one rises to 273, and the outer ones to 182 at 176 to either side.
    const Vec3 goal(side * size.x * 0.55f, size.y * (2.1f - 0.7f * side * side), 0);
    Tween::MoveLocal(heart, goal, kHeartSeconds).Eased(Ease::easeOutQuad).Unscaled();
    // Each press makes new hearts, so each one destroys itself once it has faded. The node is
    // captured by value, because the loop's variable is gone by then.
    Tween::AlphaAll(heart, 0, kHeartSeconds).Eased(Ease::easeInQuad).Unscaled().OnComplete(heart.Get<Image>(), [heart] {
      Destroy(heart);
    });
  }
}

}  // namespace

Node Tag(Node parent) {
  const Node tag = parent.Image("AdTag", "ads/tag");
  tag.Label("Text", style::kNumber.WithSize(32), "Ad");
  return tag;
}

Node Wall(Node parent, const Campaign& campaign) {
  const Node wall = parent.Image("Wall", "ui/white").Fill().Tint(campaign.color).CatchPresses();
  wall.Image("Doodles", "ads/doodles").Tiled().Fill().Tint(kWhite.WithAlpha(0.4f));
  return wall;
}

Node Rays(Node parent, float size) {
  const Node rays = parent.Image("Rays", "ui/fx_aura").Size(size, size);
  // A whole turn per loop, so the restart does not show.
  Tween::Spin(rays, -360, kRaysTurnSeconds).Loop().Unscaled();
  return rays;
}

Node Tablecloth(Node parent, const Campaign& campaign, float patternScale) {
  const Node cloth = parent.Image("Tablecloth", "ui/white").Fill().Tint(campaign.accent);
  const Node checks = cloth.Image("Checks", "ads/gingham").Tiled().Fill();
  const Node lace = cloth.Image("Lace", "ads/lace").Tiled();
  // The lace still has the height that its sprite gave it, and that is scaled along with the
  // pattern: at 0.5 both the strip and its tiles are half as large. It stands 4 above the cloth's
  // edge.
  lace.Pivot(Align::kTop).Pin(Align::kTop, 0, 4).FillWidth(lace->sizeDelta.y * patternScale);
  checks.Get<Image>()->patternScale = lace.Get<Image>()->patternScale = patternScale;
  return cloth;
}

Node Streamer(Node parent, const Campaign& campaign, std::string animation) {
  return Actor(parent, "Model", Assets::Rig("character"), campaign.outfit, std::move(animation));
}

Node Pet(Node parent, const Campaign& campaign) { return Actor(parent, "Mascot", campaign.pet, {}, "Happy"); }

Node Dish(Node parent, const Campaign& campaign, float size) {
  // The first step is the dish as served. A campaign without steps makes at() throw.
  return parent.Image("Product", campaign.dishSteps.at(0)).Fit(size, size);
}

Node Sticker(Node parent, const Campaign& campaign) {
  const Node sticker = parent.Image("Sticker", "ads/sticker").Angle(-16);
  sticker.Label("Text", style::kNumber.WithSize(42), campaign.sticker).Size(150, 120).Get<Text>()->lineSpacing = 0.82f;
  Tween::RotateZ(sticker, -4, 0.9f).Eased(Ease::easeInOutSine).PingPong().Unscaled();
  return sticker;
}

Node LikeButton(Node parent, Ref<AdView> view, Vec2 size) {
  const Node button = kit::Button(parent, "AdLike", "yellow", "Yum!", size, "ui/icon_heart");
  button.Get<UIButton>()->soundOn = false;  // It would be held back with the game's sound, and come late.
  // The hearts are children of the button, so deactivating it, as the video ad does once it has
  // paid, also hides those still in flight.
  return button.OnPress(view, [view, button] {
    SendHearts(button);
    view->Click();
  });
}

Node Pulsing(Node node) {
  Tween::Scale(node, kPulseScale, kPulseSeconds).Eased(Ease::easeInOutSine).PingPong().Unscaled();
  return node;
}

Node PoppingIn(Node node, float delay) {
  // The goal is the scale that the node has now, so it must be read before the last line sets that
  // to 0, and callers have to set their own scale first. The node stays unseen through the delay.
  Tween::Scale(node, node->localScale, kPopSeconds).Delay(delay).Eased(Ease::easeOutBack).Unscaled();
  return node.Scale(0);
}

}  // namespace korva::ads
