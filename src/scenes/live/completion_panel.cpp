/*
 * Builds the hidden panel that ends a show: a card with the streamer's picture, a byline and two
 * counters, and below it a meter with two ways to claim. The builders work from the outside in and
 * store what they make in UIMukbang, the Rewardometer and the hub, or return it for
 * BuildCompletionPanel to store. The player's name joins a list in the hub, beside any labels
 * already there.
 */
#include "scenes/live/completion_panel.h"

#include <fmt/core.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "game/live/rewardometer.h"
#include "game/live/spine_anim_controller.h"
#include "game/live/ui_mukbang.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/claim_buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

constexpr int kMultipliers[] = {2, 3, 5, 3, 2};
constexpr float kSegmentWidth = 160;  // As the meter is drawn.
constexpr float kSweepTime = 0.9f;

Node BuildPicture(UIMukbang& show, Node card) {
  const Node backdrop = card.Image("Backdrop", "live/backdrop").At(0, 56);
  const Node window = backdrop.Group("Window").Fill(8);
  window.Add<RectMask>();
  // The outer group carries the lasting 0.92, which leaves the photo's own scale free to grow from
  // 0 to 1. At 0 nothing of the photo shows, nor of the streamer, who is its child.
  const Node photo = window.Group("PhotoPlace").Scale(0.92f).Group("Photo").Scale(0);
  show.completeFood = photo.Add<RawImage>();

  const Node streamer = kit::CanvasSkeleton(photo, "Portrait", "character").At(0, -382).Scale(0.8f);
  show.characterField = streamer.Inactive();
  // BuildEatingShow takes element 0 of this list for the character's visuals, so it must not be
  // empty by then.
  show.characterAnims = {streamer};

  kit::Twinkles(backdrop, "Twinkles", {740, 480}).Get<ParticleSystem>()->playOnAwake = true;
  return backdrop;
}

// Who posted the picture.
Ref<Text> BuildByline(Node picture) {
  const Node pill = picture.Image("Byline", "ui/pill").Size(236, 72).Pin(Align::kBottomLeft, 146, 58);
  pill.Image("Avatar", "chat/player").Fit(84, 84).Pin(Align::kLeft, 32, 0);
  return pill.Label("Name", style::kNumber.WithSize(38)).Fill(78, 0, 20, 2);
}

Ref<Text> BuildCounter(Node card, std::string name, std::string_view icon, float x) {
  const Node well = card.Image(std::move(name), "ui/well").Size(380, 104).Pin(Align::kBottom, x, 122);
  well.Image("Icon", icon).Fit(112, 112).Pin(Align::kLeft, 66, 4).Plays(kit::Pulsing(1.1f, 0.9f));
  return well.Label("Count", style::kNumber.WithSize(60)).Fill(124, 0, 24, 6);
}

void BuildScale(Rewardometer& meter, Node parent) {
  const Node scale = parent.Image("Scale", "live/meter");
  // Centres the row on the picture: five segments of 160 begin at -400, and the middle one, x5,
  // runs from -80 to 80. The ranges stored below must match the segments as drawn, so the width,
  // the list and the picture change together.
  float left = -kSegmentWidth * std::size(kMultipliers) / 2;
  for (int x : kMultipliers) {
    meter.rewards.push_back({x, {left, left + kSegmentWidth}});
    // Larger multipliers get larger type: 54 for x2, 58 for x3 and 66 for x5.
    scale.Label("Multiplier", style::kTitle.WithSize(46 + 4 * x), fmt::format("x{}", x))
        .At(left + kSegmentWidth / 2, 8);
    left += kSegmentWidth;
  }
  meter.pointer = scale.Image("Pointer", "live/pointer").Pivot(Align::kTop).At(0, -14).Scale(1.15f);
  meter.pointerMoveTime = kSweepTime;
}

Ref<Rewardometer> BuildMeter(Node parent) {
  // The meter has a canvas group of its own, so showing the panel does not yet show the meter.
  const Node node = parent.Group("Meter").At(0, -284).Hidden();
  const auto meter = node.Add<Rewardometer>();
  meter->canvas = node;
  BuildScale(*meter, node);

  const Node video = kit::VideoClaimButton(node).At(0, -214).OnPress(meter, &Rewardometer::WatchAdsClaim);
  meter->txtRewardX = video.Face().Child("Amount");
  const Node plain = kit::PlainClaimButton(node).At(0, -386).OnPress(meter, &Rewardometer::OnClaim);
  meter->txtReward = plain.Face().Child("Amount");
  meter->rewardCoinIcon = node.Group("CoinSource").At(0, -310);  // Between the two, since either may pay.
  return meter;
}

}  // namespace

void BuildCompletionPanel(UIMukbang& show, GameUIController& hub, Node parent) {
  const Node panel = kit::Modal(parent, "Complete", style::kShade.WithAlpha(0.82f));
  show.canvasComplete = panel;
  const Node card = kit::Card(panel, {920, 864}, "Live Complete!").At(0, 258);
  hub.txtPlayerNames.push_back(BuildByline(BuildPicture(show, card)));
  show.txtLikes = BuildCounter(card, "Likes", "ui/icon_heart", -206);
  show.txtComments = BuildCounter(card, "Comments", "ui/icon_comment", 206);
  // It hangs on the panel and not on the card, whose lower edge is at 258 - 432 = -174; the
  // meter's middle is at -284.
  show.rewardometer = BuildMeter(panel);
}

}  // namespace korva
