/*
 * Slides in a fan's coin offer and pays it out once the rewarded video reports success. The amount
 * is stored when the offer is shown and read again on the claim, so the sum in the text and the
 * sum paid are the same.
 */
#include "game/live/ui_reward_message.h"

#include "engine/ui/text.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/live/mukbang.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr float kHiddenY = 100, kMoveTime = 0.2f;

}  // namespace

void UIRewardMessage::ShowUp(const std::string& requesterName, int offered) {
  reward = offered;
  txtRequestContent->SetText(FanName(requesterName) + " has offered " + std::to_string(reward) + " Coin.");
  ShowRandomFan();
  SpringIn(kHiddenY, kMoveTime);
  CanvasGate::FadeIn(canvas, kMoveTime);
}

void UIRewardMessage::Hide() {
  // An offer hidden within its 0.2 s entrance still has a tween on its content, which would pull
  // against the move out.
  Tween::Cancel(content);
  Tween::MoveLocalY(content, kHiddenY, kMoveTime);
  CanvasGate::FadeOut(canvas, kMoveTime);
}

void UIRewardMessage::WatchAdsClaim() { Ads().ShowRewardedVideo({this, &UIRewardMessage::OnClaim}, "Get Fan Reward"); }

void UIRewardMessage::OnClaim() {
  LogEvent("ads_fan_offer");
  StageController::Instance()->mukbang->PayFanOffer(reward);
  Hub().ShowGrant(reward, this);
  Hide();
}

}  // namespace korva
