#include "game/live/mukbang.h"

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/live/ui_mukbang.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

}  // namespace

void Mukbang::SetUp(std::vector<FoodData> liveFoods, Ref<UIMukbang> screen, SpriteRef plate, TextureRef presetFoodTex) {
  ui = screen;
  foods = std::move(liveFoods);
  ui->SetUp(this, foods, std::move(plate), std::move(presetFoodTex));
  Character().ResetStates();
  const GameData& saved = SavedGame();
  sushiLive = Task.Type == TaskType::LiveSushiMaking ? fmt::format("{}.{}", saved.DayIndex, saved.LiveTaskIndex) : "";
  isFanOffered = WasPaid(Key::FanOfferPaidLive);
  isFinished = false;
  fanOfferAppearAtFoodIndex =
      Random::Range(0, static_cast<int>(foods.size()) - 1);  // Two foods at least come after it.
  Character().HideTaskDialog();
  Character().OnFinishEating = PetController::Instance()->OnFinishEating = {this, &Mukbang::OnCharacterFinishEating};
}

void Mukbang::OnCharacterFinishEating(int foodsCount) {
  if (foodsCount == 1 && Task.Type == TaskType::LiveSushiMaking) Donate();
  if (SavedGame().DayIndex >= 1 && foodsCount == fanOfferAppearAtFoodIndex && !isFanOffered) MakeFanOffer();
  if (foodsCount == std::ssize(foods) && !isFinished) End();
}

void Mukbang::Donate() {
  if (WasPaid(Key::DonatedLive)) return;
  Pay(Task.RewardCoin, Key::DonatedLive);
  Hub().ShowRewardCoin(Task.RewardCoin, {});
  Hub().UpdateCoin({}, Task.RewardCoin);
  const std::string& fan = TaskController::Instance()->CurrentLiveStreamTask().OrdererName;
  ui->PopLiveDonationNotice(fmt::format("{} has donated {} Coin!", fan, Task.RewardCoin));
  HapticController::TriggerHaptic(HapticType::Light);
  PlaySound(sfxDonation);
}

void Mukbang::MakeFanOffer() {
  isFanOffered = true;
  HapticController::TriggerHaptic(HapticType::Success);
  PlaySound(sfxMessage);
  const TaskController& tasks = *TaskController::Instance();
  const std::string& fan = Random::Pick(tasks.FanNames);
  Hub().ShowRewardMessage(fan, tasks.FanOfferRewardScale100.RandomValue() * 100);
}

void Mukbang::PayFanOffer(int coins) { Pay(coins, Key::FanOfferPaidLive); }

bool Mukbang::WasPaid(const char* paidKey) const {
  return !sushiLive.empty() && Prefs::GetString(paidKey, "") == sushiLive;
}

// Saved at once, since the app may well be ended in the background while a video plays. The mark of a sushi live goes
// out in the same flush, so that the live played again after a quit pays nothing twice.
void Mukbang::Pay(int coins, const char* paidKey) {
  SavedGame().AddCoin(coins);
  if (!sushiLive.empty()) Prefs::SetString(paidKey, sushiLive);
  SaveGame();
}

void Mukbang::End() {
  isFinished = true;
  Character().SetState(CharacterInteractionState::Happy);
  if (Character().HasPet()) PetController::Instance()->SetState(CharacterInteractionState::Happy);
  ui->ShowComplete();
  // The panel's base reward is owed in the flush that counts the live, or, for a bought live, that ends its order.
  Owed().LiveReward = TaskController::Instance()->LiveReward(Task.Type);
  Owed().Order = 0;
  const bool isLiveSushi = Task.Type == TaskType::LiveSushiMaking;
  StageController::Instance()->CompleteLive(isLiveSushi);
  if (!isLiveSushi) SaveGame();
}

}  // namespace korva
