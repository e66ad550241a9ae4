// The lucky wheel: one free spin a day, and more for a video. It pays coins, a mystery bag or the special outfit.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/text_style.h"

namespace korva {

class CanvasGroup;
class Image;
class SpineAnimController;
class Text;
class UIDigitalClock;

// One segment. That of ID k is under the pointer when the wheel is turned by k segments.
struct Gift {
  int ID = 0;      // Its position, from 1.
  float rate = 0;  // In percent; together they make 100.
};

class UILuckySpin : public Component {
 public:
  static constexpr float CIRCLE = 360;
  static constexpr int kDraws = 100;
  enum GiftID { kNoGift, kCoins1, kCoins2, kBag, kCoins3, kCoins4, kSpecialGift };

  Ref<CanvasGroup> canvas;
  ObjectRef content, luckyWheel, pointSpawnCoin;
  std::vector<ObjectRef> uiToToggles;  // Hidden while the wheel is open.

  std::vector<Gift> gifts;
  int numberOfGift = 0;
  // The fifth stands in for the special outfit when there is none left to win.
  int coinReward_1 = 0, coinReward_2 = 0, coinReward_3 = 0, coinReward_4 = 0, coinReward_5 = 0;
  Ref<Text> textReward_1, textReward_2, textReward_3, textReward_4, textReward_5;
  Ref<SpineAnimController> animSpecialGift;
  Ref<Image> avatarSpecialGift;

  float timeRotate = 0;
  int numberCircleRotate = 0;
  Curve curve;
  Action onSegmentPass, onStop;  // For the scene's sounds and effects.

  Ref<Image> spinBtn;
  SpriteRef spinSpriteNormal, spinSpriteAds;
  Ref<Text> spinText;
  TextStyle fontNormal, fontAds;
  ObjectRef iconAds;
  Ref<UIDigitalClock> clock;

  void Start() override;
  void OnValidate() override;

  void Show();
  void Hide();
  void CheckFreeSpin();
  void OnTimerEnd() { CheckFreeSpin(); }
  void OnButtonSpin();
  void SpinWheel();
  Routine CoSpinWheel();

  // The gift that a draw below kDraws stands for.
  int GiftOf(int draw) const;
  int RandomIDGift() const;
  // Keeps the offer while it can be won, and else draws another. False when there is none.
  bool SetSpecialGift();
  void ShowCoin(int coin);
  // Gives the gift of a spin that an end of the app cut off, without the turn: the coins it pays are the caller's to
  // give, a bag is owed, an outfit is given here.
  int GiveUnpaid(int giftID);

 private:
  void SetButtonLook(bool isFree);
  void Spin(bool spendsFreeSpin);
  // The outfit on offer, shown; or, with none left to win, the coins that stand in for it, to be paid by the caller.
  int GiveSpecialGift();
  void PutButtonAway();
  void RestoreButton();
  void TurnTo(float angle);
  void Pay(int giftID);
  void PaySpecialGift();

  float angleOfGift = 0, currentTime = 0;
  bool isSpining = false;  // Until the reward has been handed out.
};

}  // namespace korva
