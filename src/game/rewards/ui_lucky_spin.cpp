#include "game/rewards/ui_lucky_spin.h"

#include "engine/core/random.h"
#include "engine/core/toolchain.h"
#include "engine/device/calendar.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_digital_clock.h"

namespace korva {
namespace {

constexpr float kOpenTime = 0.2f, kOpenScale = 0.5f, kCloseTime = 0.1f;
constexpr float kShrinkTime = 0.3f, kShrunkScale = 0.1f, kRestoreDelay = 0.3f;
constexpr int kOutfits = static_cast<int>(ItemType::Skin);
constexpr int kStarterOutfit = 0, kLoginBonusOutfit = 9;  // Never on the wheel.

void SetFreeSpin(bool isFree) {
  DataController::Instance()->IsFreeSpin = isFree;
  Prefs::SetInt(Constants::Prefs::IsFreeSpin, isFree);
  Prefs::Save();
}

// Whether today's free spin is still to be given. One given on a later date, by a clock set ahead, was not today's. A
// store from before the day of the last one was kept has the claim date of the login gift in its place, which alone
// would give a spin at every check until the gift is claimed.
bool IsDaysSpinDue() {
  if (const auto given = Calendar::Parse(Prefs::GetString(Constants::Prefs::LastFreeSpin)))
    return Calendar::DaysBetween(*given, Calendar::Today()) != 0;
  const std::optional<int> days = DataController::Instance()->DaysSinceLastLogin();
  return !days || *days > 0;
}

}  // namespace

void UILuckySpin::Start() {
  textReward_1->SetText(std::to_string(coinReward_1));
  textReward_2->SetText(std::to_string(coinReward_2));
  textReward_3->SetText(std::to_string(coinReward_3));
  textReward_4->SetText(std::to_string(coinReward_4));
  textReward_5->SetText(std::to_string(coinReward_5));
  angleOfGift = CIRCLE / numberOfGift;
  SetSpecialGift();
}

void UILuckySpin::OnValidate() {
  gifts.resize(std::max(numberOfGift, 0));
  for (int i = 0; i < std::ssize(gifts); ++i) gifts[i] = {i + 1, std::clamp<float>(gifts[i].rate, 0, kDraws)};
}

void UILuckySpin::Show() {
  LogEvent("lucky_spin_enter");
  SetAllActive(uiToToggles, false);
  GrowFrom(content, kOpenScale, kOpenTime);
  CanvasGate::FadeIn(canvas, kOpenTime);
  CheckFreeSpin();
  SetSpecialGift();  // The outfit on offer may have been bought meanwhile.
}

void UILuckySpin::Hide() {
  if (isSpining) return;
  Ads().ShowInterstitial("Exit Lucky Spin");
  SetAllActive(uiToToggles, true);
  CanvasGate::FadeOutShielding(canvas, kCloseTime);
  Hub().RefreshHome();
}

void UILuckySpin::CheckFreeSpin() {
  if (IsDaysSpinDue()) {
    Prefs::SetString(Constants::Prefs::LastFreeSpin, Calendar::Format(Calendar::Today()));
    SetFreeSpin(true);
  }
  SetButtonLook(DataController::Instance()->IsFreeSpin);
}

void UILuckySpin::SetButtonLook(bool isFree) {
  spinBtn->sprite = isFree ? spinSpriteNormal : spinSpriteAds;
  spinText->style = isFree ? fontNormal : fontAds;
  SetAllActive({iconAds, clock}, !isFree);
  if (!isFree) clock->CountToMidnight({this, &UILuckySpin::OnTimerEnd});
}

void UILuckySpin::OnButtonSpin() {
  if (!DataController::Instance()->IsFreeSpin) {
    return Ads().ShowRewardedVideo({this, &UILuckySpin::SpinWheel}, "Lucky Spin");
  }
  Spin(true);
}

void UILuckySpin::SpinWheel() { Spin(false); }

// The gift is drawn as the wheel starts, and owed from the flush that spends the spin until it is paid.
void UILuckySpin::Spin(bool spendsFreeSpin) {
  DataController& data = *DataController::Instance();
  if (!data.IsFreeSpin) LogEvent("ads_lucky_spin");
  if (spendsFreeSpin) {
    data.IsFreeSpin = false;
    Prefs::SetInt(Constants::Prefs::IsFreeSpin, 0);
  }
  StartCoroutine(CoSpinWheel());
  SaveGame();
}

int UILuckySpin::GiftOf(int draw) const {
  float sum = 0;
  for (const Gift& gift : gifts) {
    sum += gift.rate;
    if (draw < sum) return gift.ID;
  }
  return kNoGift;
}

int UILuckySpin::RandomIDGift() const { return GiftOf(Random::Range(0, kDraws)); }

Routine UILuckySpin::CoSpinWheel() {
  isSpining = true;
  PutButtonAway();
  SetSpecialGift();  // A bag from the last spin may have held it.

  // Without its whole turns, which would be taken off this spin's.
  const float startAngle = std::fmod(luckyWheel->Angle(), CIRCLE);
  luckyWheel->SetAngle(startAngle);
  const int giftID = Owed().WheelGift = RandomIDGift();
  const float turn = angleOfGift * giftID + numberCircleRotate * CIRCLE - startAngle;
  for (currentTime = 0; currentTime < timeRotate;) {
    co_await WaitEndOfFrame{};
    currentTime += Time::Delta();
    TurnTo(startAngle + turn * curve.Evaluate(Clamp01(currentTime / timeRotate)));
  }
  Pay(giftID);
}

void UILuckySpin::TurnTo(float angle) {
  const bool isNewSegment = std::round(angle / angleOfGift) != std::round(luckyWheel->Angle() / angleOfGift);
  luckyWheel->SetAngle(angle);
  if (isNewSegment) onSegmentPass();
}

void UILuckySpin::PutButtonAway() {
  spinBtn->raycastTarget = false;
  Tween::Cancel(spinBtn, true);  // Its rise from the press snaps to rest.
  Tween::Scale(spinBtn, kShrunkScale, kShrinkTime).OnComplete(this, [this] {
    spinBtn->object()->SetActive(false);
    iconAds->SetActive(true);
    // A free spin can have come in at midnight, while the video for this one ran.
    if (spinSpriteAds) SetButtonLook(DataController::Instance()->IsFreeSpin);
  });
}

void UILuckySpin::RestoreButton() {
  isSpining = false;
  spinBtn->object()->SetActive(true);
  spinBtn->object()->SetScale(1);
  spinBtn->raycastTarget = true;
}

void UILuckySpin::Pay(int giftID) {
  Owed().WheelGift = 0;  // Each way of paying saves.
  if (giftID < kCoins1 || giftID > kSpecialGift) {
    SaveGame();
    return RestoreButton();
  }
  onStop();
  switch (giftID) {
    case kCoins1: return ShowCoin(coinReward_1);
    case kCoins2: return ShowCoin(coinReward_2);
    case kCoins3: return ShowCoin(coinReward_3);
    case kCoins4: return ShowCoin(coinReward_4);
    case kSpecialGift: return PaySpecialGift();
    case kBag: Hub().ShowBlindBagUnlock(); return Invoke(&UILuckySpin::RestoreButton, kRestoreDelay);
  }
}

void UILuckySpin::ShowCoin(int coin) {
  SavedGame().AddCoin(coin);
  SaveGame();
  Hub().ShowGrant(coin, pointSpawnCoin, {this, &UILuckySpin::RestoreButton});
}

int UILuckySpin::GiveSpecialGift() {
  if (!SetSpecialGift()) return coinReward_5;
  const int outfit = DataController::Instance()->DecorIDSpecialGift;
  AssetController::Instance()->ClaimDecorItemID(kOutfits, outfit);
  Hub().ShowNewItem(nullptr, Character().GetSkinByID(outfit), nullptr, false, kOutfits);
  return 0;
}

void UILuckySpin::PaySpecialGift() {
  if (const int coins = GiveSpecialGift()) return ShowCoin(coins);
  SaveGame();
  Tween::Wait(luckyWheel, kRestoreDelay).OnComplete(this, [this] {
    RestoreButton();
    SetSpecialGift();
  });
}

int UILuckySpin::GiveUnpaid(int giftID) {
  switch (giftID) {
    case kCoins1: return coinReward_1;
    case kCoins2: return coinReward_2;
    case kCoins3: return coinReward_3;
    case kCoins4: return coinReward_4;
    case kBag: ++Owed().Bags; return 0;
    case kSpecialGift: {
      const int coins = GiveSpecialGift();
      SetSpecialGift();  // The next offer.
      return coins;
    }
    default: return 0;
  }
}

bool UILuckySpin::SetSpecialGift() {
  std::vector<int> candidates = AssetController::Instance()->UnownedItems(kOutfits);
  std::erase_if(candidates, [](int id) { return id == kStarterOutfit || id == kLoginBonusOutfit; });
  avatarSpecialGift->object()->SetActive(candidates.empty());
  animSpecialGift->object()->SetActive(!candidates.empty());
  if (candidates.empty()) return false;

  int& offer = DataController::Instance()->DecorIDSpecialGift;
  if (ranges::count(candidates, offer) == 0) {
    offer = Random::Pick(candidates);
    Prefs::SetInt(Constants::Prefs::DecorIDSpecialGift, offer);
    Prefs::Save();
  }
  animSpecialGift->SetSkin(Character().GetSkinByID(offer));
  return true;
}

}  // namespace korva
