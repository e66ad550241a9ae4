/*
 * Pays out a finished live. ShowUp starts the sweep, and Animate keeps the multiplied amount in
 * step with the pointer. A plain claim pays the base, while a watched video first puts the
 * multiple into finalReward; both then go through OnClaim and UpdateCoin.
 */
#include "game/live/rewardometer.h"

#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.2f, kCountTime = 1.7f;

}  // namespace

void Rewardometer::ShowUp(int reward, std::string liveKind) {
  screen = std::move(liveKind);
  finalReward = baseReward = reward;
  CanvasGate::FadeIn(canvas, kFadeTime);
  pointer->SetLocalPosition(Vec2(rewards.at(0).PosRange.Min, pointer->LocalPosition().y));
  Tween::MoveLocalX(pointer, rewards.back().PosRange.Max, pointerMoveTime).PingPong();
  txtReward->SetText(std::to_string(baseReward));
}

void Rewardometer::Animate() {
  if (baseReward != 0) txtRewardX->SetText(std::to_string(MultipliedReward()));
}

// Found afresh from where the pointer is: in a long frame it can cross several segments, or turn round.
int Rewardometer::MultipliedReward() const {
  const float x = pointer->LocalPosition().x;
  // Stops at the last segment, and a border belongs to the segment on its left. With segments
  // ending at 100, 200 and 300, an x of 150 falls in the second; at X 3 a base of 50 gives 150.
  std::size_t currentRewardIndex = 0;
  while (currentRewardIndex + 1 < rewards.size() && x > rewards[currentRewardIndex].PosRange.Max) ++currentRewardIndex;
  return baseReward * rewards[currentRewardIndex].X;
}

void Rewardometer::WatchAdsClaim() { Ads().ShowRewardedVideo({this, &Rewardometer::OnRewardX}, "RewardXCoin"); }

void Rewardometer::OnRewardX() {
  finalReward = MultipliedReward();
  StageController::Instance()->showingInter = false;
  LogEvent("ads_xcoin_" + screen);
  OnClaim();
}

void Rewardometer::OnClaim() {
  // Keeps a second touch from claiming again while the coins fly.
  canvas->blocksRaycasts = false;
  Tween::Cancel(pointer);
  UpdateCoin(finalReward);
}

void Rewardometer::UpdateCoin(int amount) {
  SavedGame().AddCoin(amount);
  // Cleared in the same save that adds the coins, and before the animation, so a quit during it
  // neither loses the reward nor leaves it owed.
  Owed().LiveReward = 0;
  SaveGame();
  const auto countAndLeave = [amount] {
    Hub().UpdateCoin({}, amount, kCountTime, {StageController::Instance(), &StageController::NextLevel});
  };
  Hub().ShowFlyingCoinsFrom(rewardCoinIcon, amount / GameUIController::kCoinsPerIcon, {this, countAndLeave});
}

}  // namespace korva
