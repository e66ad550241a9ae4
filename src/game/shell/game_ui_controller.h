// The hub of the game scene's UI. It holds every screen and dialog, and all other code reaches them through it.
// Its coin effects are in game_ui_coins.cpp, and its ways into dialogs and features in game_ui_entries.cpp.
#pragma once

#include <map>

#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "game/cooking/tut_step.h"
#include "game/core/ranged.h"
#include "game/core/singleton.h"
#include "game/core/task_data.h"

namespace korva {

class CanvasScaler;
class CollectionRoom;
class ConfirmPopup;
class ConsumableShopBundle;
class ConsumableShopUI;
class DayUpUI;
class Image;
class MiniGame;
class ParticleSystem;
class PopUp;
class Text;
class TutHand;
class UIBlindBag;
class UIDailyBonus;
class UIDailyMission;
class UIHome;
class UILuckySpin;
class UIMiniMart;
class UINewItem;
class UINotice;
class UIOffer;
class UIRateUs;
class UIRewardMessage;
class UIShipFood;

class GameUIController : public Singleton<GameUIController> {
 public:
  static constexpr float kCountTime = 0.4f;  // What the coin counter usually takes.
  static constexpr int kCoinsPerIcon = 100;

  // The frame round the screens.
  ObjectRef UIRect;
  std::vector<Ref<CanvasScaler>> canvasScalers;
  Ref<Image> cover;
  Ref<CanvasGroup> topCanvas;
  std::vector<Ref<Text>> txtPlayerNames;
  Ref<Text> txtDay;
  Ref<Image> dayProgress;
  ObjectRef noticeDecor, noticeMission;
  ObjectRef btnToggleUI;
  std::vector<ObjectRef> uiToToggles;
  Ref<TutHand> tutHand;
  Ref<ParticleSystem> eVictory;  // Optional.

  // Coins.
  Ref<Text> txtCoin, txtRewardCoin;
  Ref<CanvasGroup> canvasRewardCoin;
  Template<Object> coinIconPrefab;
  ObjectRef flyingCoinsContainer, coinStartIcon, coinEndIcon;
  Curve flyCurve;
  int minFlyingCoins = 5;
  Ranged::rfloat randMoneyMoveRadius{0.6f, 1.4f};
  Action onCoinArrive;  // For the scene's chink.

  // Screens and dialogs.
  Ref<CanvasGroup> sushiRollGame, liveStream;
  Ref<UIHome> homeUI;
  Ref<UIShipFood> shipFoodUI;
  Ref<CollectionRoom> decorUI;
  Ref<UIMiniMart> miniMartUI;
  Ref<UIDailyBonus> uiDailyBonus;
  Ref<UILuckySpin> uiLuckySpin;
  Ref<MiniGame> uiMiniGame;
  Ref<UIRewardMessage> uiRewardMessage;
  Ref<ConsumableShopUI> consumableShop;
  Ref<UIOffer> coinOfferPopup;
  Ref<DayUpUI> dayUp;
  Ref<UIBlindBag> uiBlindBag;
  Ref<UINewItem> uiNewItem;
  Ref<UIDailyMission> dailyMission;
  Ref<UIRateUs> rateUI;
  Ref<ConfirmPopup> confirmPopup, martExitConfirmPopup, coinNoticePopup, blindBagConfirm;
  Ref<UINotice> uiNotice, missionCompleteNotice;
  SpriteRef iconMiniGame, iconSkin, iconSushi, iconPet, iconDecorPet;

  Ref<PopUp> CurrentPopup;  // Only PopUp reads and writes it.

  void Start() override;

  // Stages and transitions.
  static bool IsUIMatchWidth();
  void SwitchStageUI();
  void ShowInGameUI(int /*level*/) { SwitchStageUI(); }
  // Fades the cover in and runs `callback`. Without `hideCover` it stays up until the next SwitchStageUI.
  void ShowLevelBreak(Action callback, float duration, float delay, bool hideCover);
  void SetTopCanvasActive(bool isActive, bool disablePanel = false);
  void RefreshHome();
  void UpdatePlayerName();
  void UpdateDayProgress();
  void UpdateLevelProgress(float) {}
  void ToggleUI();
  void ToggleSound(bool isOn);

  // Coins. These only show a change: the caller has made it already.
  // Counts a text, or with none the top bar's, up to the present coins.
  void UpdateCoin(Ref<Text> text, int changeValue, float duration = kCountTime, Action callback = {});
  // The floating number; without an origin it rises by the character.
  void ShowRewardCoin(int amount, ObjectRef origin);
  // `callback` runs when the first icon made arrives, or at once for a total of 0.
  void ShowFlyingCoinsFrom(ObjectRef coinStart, int total, Action callback);
  // The usual three in a row: the number, a flight of amount / 100, and the count.
  void ShowGrant(int amount, ObjectRef origin, Action onCounted = {});
  ObjectRef GetRewardCoinTransform() const;
  void OnButtonCoinPlus();

  // Notices and dialogs.
  void ShowNotice(std::string_view notice);
  void ShowMissionCompleteNotice(std::string_view notice, TaskType type, SpriteRef s);
  void ShowConfirmPopup(std::string_view confirmText, std::string_view confirmButtonText, SpriteRef iconSprite,
                        Action onConfirm);
  void ShowMartExitConfirmPopup(std::string_view confirmText, std::string_view confirmButtonText, Action onConfirm);
  void ShowCoinNoticePopup(Action onPurchaseCoinSuccess);
  void ShowBlindBagConfirm();
  void WatchAdsGetBlindBag();
  void ShowBlindBagUnlock();
  // Opens a bag that was owed already, as the login gift's is from its claim on.
  void OpenOwedBlindBag();
  // What an end of the app kept from the player: given at the first Home of a run, once, when Home is clear.
  void GiveOwed();
  // Coins already added and saved, shown with a notice of why, when the screen that would have shown them is gone.
  // Each waits until Home is clear, and for the one before it.
  void GiveBack(int coins, std::string_view notice);
  // On Home, with nothing over it: no new day's screen, login gift, bag, popup, or screen opened from Home.
  bool IsHomeClear() const;
  void ShowNewItem(SpriteRef s, const std::string& skin, RigRef asset, bool fromBlindBag, int category);
  void ShowCoinOfferPopup(Callback<Ref<ConsumableShopBundle>> onGetCoinCallback);
  void ShowRateUs();
  void ShowRewardMessage(const std::string& requestName, int reward);
  void HideRewardMessage();
  void ShowConfetti();
  void ShowBonusUI() { ShowNotice("Coming soon"); }

  // Features.
  void ShowMiniMartUI();
  void ShowDeliveryUI();
  void ShowDecorUI();
  void ShowMiniGameUI();
  void ShowDailyMission();
  void ShowLuckySpin();
  void ShowConsumableShop(Action onPurchase);
  void HideConsumableShop();
  void ShowDailyBonus() { CheckAndShowDailyBonus(); }
  void CheckAndShowDailyBonus();
  void ShowSushiLivestream();
  void ShowHomeUnlockedButtons();
  bool CheckUnlockedMinimart();
  // Opens the screen on which a kind of mission is played.
  void ShowScreenFor(TaskType type);

  // The hand.
  void ShowTut(TutorialType type, std::vector<ObjectRef> nodes, float angle);
  void ShowTut(TutorialType type, std::vector<Vec2> nodePositions, float angle);
  void HideTut();

 private:
  void ShowHome();
  void LiftCover(float duration, float delay, Action then);
  void ShowGivenBack();

  Tween coverLift;
  bool isUION = true;
  // By coin text, the counts begun on it. Only the last of them writes it.
  std::map<const Text*, int> countsBegun;
  // By coin text, the number it shows, where a count begins: a total already changed again, by coins spent while
  // others fly in, would have it start from a number that it never held.
  std::map<const Text*, double> coinsShown;
  // Coins given back and the notice that says why, the first of them on its way.
  std::vector<std::pair<int, std::string>> givenBack;
};

inline GameUIController& Hub() { return *GameUIController::Instance(); }

}  // namespace korva
