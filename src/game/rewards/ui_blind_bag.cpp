#include "game/rewards/ui_blind_bag.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/utility.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.2f, kPopTime = 0.3f;
constexpr float kCoinsFadeIn = 0.1f, kCoinsStay = 1, kCoinsFadeOut = 0.5f;
constexpr float kContinueDelay = 1, kContinueFadeTime = 0.3f;
constexpr float kHintDelay = 2, kHintFadeTime = 0.5f;
void TakeOwedBag() { Owed().Bags = std::max(0, Owed().Bags - 1); }

// A draw on the very edge of a kind belongs to it, however the sum was rounded.
constexpr float kRateTolerance = 1e-5f;

}  // namespace

std::optional<RewardType> UIBlindBag::KindOf(int draw) const {
  float sum = kRateTolerance;
  for (int i = 0; i < std::ssize(rewardRates); ++i) {
    sum += rewardRates[i];
    if (static_cast<float>(draw) / kDraws <= sum) return static_cast<RewardType>(i);
  }
  return std::nullopt;
}

void UIBlindBag::ShowUp(bool isContinue) {
  isRewarded = true;
  itemID = 0;
  canBeDismiss = bg->raycastTarget = false;
  canvas->interactable = true;
  CanvasGate::Set(unlockContent, true);
  CanvasGate::Set(continueContent, false);
  CanvasGate::Set(tapToDismiss, false);  // Still on its way, it would let the new bag be dismissed unopened.
  swipeToTear->SetActive(false);

  animBlindBag->PlayAnim("Idle", true);
  animAura->color.a = 0;
  Tween::Cancel(itemAvatar);
  itemAvatar->color = kWhite.WithAlpha(0);
  itemAvatar->object()->SetScale(0);
  rewardType = KindOf(Random::Range(0, kDraws)).value_or(rewardType);

  if (!isContinue) CanvasGate::FadeIn(canvas, kFadeTime);
  GrowFrom(animBlindBag, 0, kPopTime, Ease::easeOutBack)
      .Delay(isContinue ? 0 : kFadeTime)
      .OnComplete(this, &UIBlindBag::OnReady);
}

void UIBlindBag::OnReady() {
  isRewarded = false;
  swipeToTear->SetActive(true);
  eSpark->Play();
}

void UIBlindBag::OnDrag() {
  if (!std::exchange(isRewarded, true)) StartTearing();
}

void UIBlindBag::StartTearing() {
  swipeToTear->SetActive(false);
  animBlindBag->PlayAnim("Action", false, false, 0, {this, &UIBlindBag::GetReward});
  PlaySound(sfxTear);
  HapticController::TriggerHaptic(HapticType::Light);
}

void UIBlindBag::GetReward() {
  animAura->color.a = 0;
  for (;;) {
    const std::string kind(EnumName(rewardType));
    LogEvent("blind_bag_get_item_" + kind, "item_type", kind);
    if (rewardType == RewardType::Coin) return PayCoins();
    if (PayItem()) return;
    rewardType = static_cast<RewardType>((static_cast<int>(rewardType) + 1) % Utility::GetEnumLength<RewardType>());
  }
}

void UIBlindBag::PayCoins() {
  const int amount = coinRewardRange.RandomValue();
  SavedGame().AddCoin(amount);
  TakeOwedBag();
  SaveGame();
  PlaySound(sfxCoins);
  Tween::Alpha(itemAvatar, 1, kCoinsFadeIn);
  Tween::Scale(itemAvatar, 1, kPopTime).Eased(Ease::easeOutBack).OnComplete(this, [this, amount] {
    Hub().ShowGrant(amount, itemAvatar, {this, &UIBlindBag::ShowContinue});
    Tween::Alpha(itemAvatar, 0, kCoinsFadeOut).Delay(kCoinsStay);
  });
}

bool UIBlindBag::PayItem() {
  AssetController& assets = *AssetController::Instance();
  const int category = static_cast<int>(rewardType) - static_cast<int>(RewardType::Skin);
  std::vector<int> unowned = assets.UnownedItems(category);
  // They are the login bonus's to give, and it would give them again for nothing.
  std::erase_if(unowned, [&](int id) {
    return assets.Decors.at(category)->ListDecorItems.at(id)->UnlockBy == UnlockConditions::DailyLogin;
  });
  if (unowned.empty()) return false;
  itemID = Random::Pick(unowned);
  assets.ClaimDecorItemID(category, itemID);

  switch (rewardType) {
    case RewardType::Skin: Hub().ShowNewItem(nullptr, Character().GetSkinByID(itemID), nullptr, true, category); break;
    case RewardType::Pet:
      Hub().ShowNewItem(nullptr, "default", PetController::Instance()->GetDataAsset(itemID), true, category);
      break;
    default:
      Hub().ShowNewItem(assets.Decors.at(category)->ListDecorItems.at(itemID)->Thumbnail, "", nullptr, true, category);
  }
  Tween::Alpha(animAura, 1, kFadeTime);
  Invoke(&UIBlindBag::ShowContinue, kContinueDelay);
  TakeOwedBag();
  SaveGame();
  canvas->interactable = false;
  return true;
}

void UIBlindBag::ShowContinue() {
  canvas->interactable = true;  // The panel's button and the dismissing tap are under it too.
  CanvasGate::Set(unlockContent, false);
  CanvasGate::FadeIn(continueContent, kContinueFadeTime);
  Tween::Alpha(tapToDismiss, 1, kHintFadeTime).Delay(kHintDelay).OnComplete(this, [this] {
    canBeDismiss = true;
    onHintShown();
  });
  Ads().ShowMREC();
}

void UIBlindBag::WatchAdsContinue() { Ads().ShowRewardedVideo({this, &UIBlindBag::OnContinue}, "Continue Blind Bag"); }

void UIBlindBag::OnContinue() {
  LogEvent("ads_unlock_blind_bag_continue");
  ++Owed().Bags;
  SaveGame();
  ShowUp(true);
  Ads().HideMREC();
}

void UIBlindBag::EnableDismiss() { bg->raycastTarget = true; }

void UIBlindBag::Hide() {
  if (!canBeDismiss) return;
  Ads().HideMREC();
  if (Owed().Bags > 0) return ShowUp(true);  // Two were owed to a start after an end.
  eSpark->Stop();
  CanvasGate::FadeOut(canvas, kFadeTime);
  Hub().RefreshHome();  // A prize lights the decor dot.
}

}  // namespace korva
