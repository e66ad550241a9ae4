// The mystery bag: a swipe tears it open, and it pays coins or an item that the player lacks.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/core/ranged.h"

namespace korva {

class CanvasGroup;
class Image;
class ParticleSystem;
class Skeleton;
class SpineAnimController;

// After Coin, in the order of the decor categories.
KORVA_ENUM(RewardType, Coin, Skin, DecorWall, DecorTable, DecorFood, Pet)

class UIBlindBag : public Component {
 public:
  static constexpr int kDraws = 1000;

  Ref<CanvasGroup> canvas, unlockContent, continueContent, tapToDismiss;
  Ref<Image> bg;  // Takes the tap that dismisses.
  Ref<SpineAnimController> animBlindBag;
  Ref<Skeleton> animAura;
  Ref<Image> itemAvatar;  // The picture of a coin prize.
  ObjectRef swipeToTear;
  Ref<ParticleSystem> eSpark;
  ClipRef sfxTear, sfxCoins;
  Action onHintShown;  // The scene lets `bg` take taps from then on.

  std::vector<float> rewardRates;  // By RewardType; they add up to 1.
  Ranged::rint coinRewardRange{100, 1000};

  // The kind that a draw below kDraws stands for; none when the rates fall short of it.
  std::optional<RewardType> KindOf(int draw) const;

  void ShowUp(bool isContinue);
  void OnDrag();
  void StartTearing();
  void GetReward();
  void ShowContinue();
  void WatchAdsContinue();
  void OnContinue();
  void EnableDismiss();
  void Hide();

 private:
  void OnReady();
  void PayCoins();
  // False when its category is complete.
  bool PayItem();

  RewardType rewardType = RewardType::Coin;
  int itemID = 0;
  bool isRewarded = true;  // Swipes count only while this is false.
  bool canBeDismiss = false;
};

}  // namespace korva
