/*
 * Carries the order game from its opening to the payout and back out. A start panel and a
 * countdown lead to the first customer; each right order comes back through CheckFinish, which
 * sends for another customer or declares the win. A claim resets the round, books the coins and
 * lets the coin animation close the game at its end. isPlayingGame guards both the start and the
 * claim against repeats.
 */
#include "game/cooking/mini_game.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cooking/customer.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr float kCoverTime = 0.3f, kFadeIn = 0.1f, kStartPanelFade = 0.3f, kWinPanelFade = 0.2f;
constexpr float kCountdownStep = 1;
constexpr float kBubbleDelay = 1;

}  // namespace

void MiniGame::Start() {
  textCoinReward->SetText(std::to_string(rewardAmount));
  textCoinRewardPlus->SetText(std::to_string(rewardAmount * rewardX));
}

void MiniGame::Show() {
  LogEvent("mini_game_enter");
  CanvasGate::Set(popUpWin, false);
  CanvasGate::Set(popUpStartGame, true);
  const auto open = [this] {
    for (const std::string& atlas : atlasesAhead) Assets::Prefetch(atlas);
    SetAllActive(uiToToggles, false);
    contents->SetActive(true);
    CanvasGate::FadeIn(canvas, kFadeIn);
  };
  Hub().ShowLevelBreak({this, open}, kCoverTime, 0, true);
}

void MiniGame::StartMiniGame() {
  if (isPlayingGame) return;
  LogEvent("mini_game_start");
  isPlayingGame = true;
  // The plain claim is the default; a watched ad overwrites both values before it claims, so 800
  // with a factor of 2 pays 1600.
  coinStart = buttonClaim;
  totalReward = rewardAmount;
  CanvasGate::FadeOutShielding(popUpStartGame, kStartPanelFade, {this, [this] { StartCoroutine(CoStartGame()); }});
}

Routine MiniGame::CoStartGame() {
  mainText->object()->SetActive(true);
  for (const char* call : {"Ready?", "Go!!"}) {
    mainText->SetText(call);
    onCountdown();
    co_await WaitSeconds{kCountdownStep};
  }
  mainText->object()->SetActive(false);
  SpawnCustomer();
  // Joined only after the countdown and taken off again in ResetGame, so that taps reach the game
  // just while a round is under way.
  for (const auto& button : listIngredientButton) button->onClick.Add(this, &MiniGame::ChooseIngredient);
}

void MiniGame::CheckFinish() {
  // The count has already been raised: with 3 orders to win, 2 brings another customer and 3 the
  // win.
  if (currentOrderComplete < numberOfOrder) {
    StartCoroutine(CoReset());
    return;
  }
  isWon = true;
  TaskController::Instance()->CheckTaskCompletion(TaskType::MiniGame, 0, -1);
  CanvasGate::FadeIn(popUpWin, kWinPanelFade, {this, [this] { eConfetti->Play(); }});
}

void MiniGame::ClaimCoin() {
  // ResetGame clears isPlayingGame, so a second claim ends here and the coins are added once.
  if (!isWon || !isPlayingGame) return;
  ResetGame();
  popUpWin->blocksRaycasts = false;
  SavedGame().AddCoin(totalReward);
  SaveGame();

  // The counter catches up whatever the player does meanwhile, but only this game is closed after it.
  const Action close{this, [this, closed = timesClosed] {
                       // If the game was closed by hand meanwhile, timesClosed has moved on, say
                       // from 4 to 5, and a round opened since is left alone.
                       if (closed == timesClosed) Hide();
                     }};
  const auto count = [amount = totalReward, close] {
    Hub().UpdateCoin({}, amount, GameUIController::kCountTime, close);
  };
  Hub().ShowRewardCoin(totalReward, coinStart);
  Hub().ShowFlyingCoinsFrom(coinStart, totalReward, {this, count});
}

void MiniGame::WatchAdsToClaimDouble() {
  Ads().ShowRewardedVideo({this, &MiniGame::OnWatchAdsClaim}, "Mini Game Reward");
}

void MiniGame::OnWatchAdsClaim() {
  if (!isWon || !isPlayingGame) return;
  coinStart = buttonRewardX;
  totalReward = rewardAmount * rewardX;
  ClaimCoin();
  LogEvent("ads_xcoin_mini_game");
}

// Runs on a claim and again on Hide, so it must bear being called twice. Stopping the coroutines
// ends a countdown or a verdict midway; otherwise a customer could still arrive in a closed game.
void MiniGame::ResetGame() {
  isPlayingGame = startTime = false;
  StopAllCoroutines();
  Tween::Cancel(popUpStartGame);  // Its end would begin the countdown.
  Tween::Cancel(popUpWin);
  if (servedPlate) Destroy(servedPlate);
  for (const auto& each : listCustomer) Destroy(each);
  listCustomer.clear();

  SetAllActive({heart, order, mainText}, false);
  currentOrderComplete = 0;
  currentLayer = kTapsClosed;
  UpdateOrderCompleteText();
  ResetPlate(plate);
  ResetPlate(plateOrder);
  listOrder.clear();
  listReality.clear();
  for (const auto& button : listIngredientButton) button->onClick.Remove(this);
  closeBtn->raycastTarget = true;
}

void MiniGame::Hide() {
  // Reads the win and clears it in one go, so the next visit starts without it.
  LogEvent(std::exchange(isWon, false) ? "mini_game_complete" : "mini_game_quit");
  ++timesClosed;
  ResetGame();
  eConfetti->StopAndClear();
  CanvasGate::Set(canvas, false);
  contents->SetActive(false);
  SetAllActive(uiToToggles, true);
  Character().ShowTaskDialog(kBubbleDelay);
  Ads().ShowInterstitial("Close Minigame");
}

}  // namespace korva
