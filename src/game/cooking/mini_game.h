// Sushi Go, the order game. Customers come one at a time, and each order is tapped in against a timer.
// The way in and out and the reward are in mini_game.cpp; serving the customers is in mini_game_orders.cpp.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace korva {

class Customer;
class Image;
class ParticleSystem;
class Text;
class UIButton;

class MiniGame : public Component {
 public:
  // Panels.
  Ref<CanvasGroup> canvas, popUpStartGame, popUpWin;
  ObjectRef contents;  // Inactive while the game is closed, so that its scenery rests.
  Ref<Text> mainText, orderCompleteText;
  Ref<Image> closeBtn;
  std::vector<ObjectRef> uiToToggles;
  // Those of the bar and its customers, which show only once the game starts: asked for as it opens, behind the cover.
  std::vector<std::string> atlasesAhead;

  // Rules.
  int numberOfLayer = 0;  // Taps an order; as many as there are `orderLayers`, and no more than `layers`.
  int numberOfOrder = 0;  // Right orders to win.
  float time = 0;         // Seconds a customer.

  // Button i stands for picture i.
  std::vector<SpriteRef> listIngredient;
  std::vector<Ref<UIButton>> listIngredientButton;

  // The order, the player's plate and the timer.
  ObjectRef order, plateOrder, plate, heart;
  std::vector<Ref<Image>> orderLayers, layers;
  Ref<CanvasGroup> plateCanvas;
  Ref<Image> fill;

  // Customers.
  Template<Customer> customPref;
  ObjectRef customerUI, spawnPoint, centerPoint, endPoint;

  // The reward.
  int rewardAmount = 800, rewardX = 2;
  Ref<Text> textCoinReward, textCoinRewardPlus;
  ObjectRef buttonClaim, buttonRewardX;
  Ref<ParticleSystem> eConfetti;

  // For the scene's sounds and flourishes.
  Action onCountdown, onOrder;
  Action onHurry;                           // At each of an order's last seconds.
  Callback<Ref<Customer>, bool> onVerdict;  // Whether the order was right.

  void Start() override;
  void Update() override;

  void Show();
  void StartMiniGame();
  void ChooseIngredient(Ref<UIButton> u);
  void ClaimCoin();
  void WatchAdsToClaimDouble();
  void OnWatchAdsClaim();
  void Hide();

  static bool CheckEqual(const std::vector<int>& list1, const std::vector<int>& list2) { return list1 == list2; }

 private:
  static constexpr int kTapsClosed = 999;

  Routine CoStartGame();
  void SpawnCustomer();
  void TakeOrder();
  void ShowOrder();
  void Judge(bool isRight);
  Routine CoComplete();
  Routine CoFail();
  Routine CoReset();
  void DismissOrder();
  void UpdateOrderCompleteText();
  void CheckFinish();
  void ResetPlate(ObjectRef c);
  void ResetGame();

  std::vector<Ref<Customer>> listCustomer;
  Ref<Customer> customer;
  Ref<CanvasGroup> servedPlate;  // The copy that rises.
  std::vector<int> listOrder, listReality;
  int currentLayer = kTapsClosed, currentOrderComplete = 0;
  float currentTime = 0;
  bool startTime = false, isPlayingGame = false;
  bool isWon = false;  // Outlasts the claim's reset, until the game is closed.
  int totalReward = 0;
  ObjectRef coinStart;
  int timesClosed = 0;  // Tells a claim whether the game that it would close is still the open one.
};

}  // namespace korva
