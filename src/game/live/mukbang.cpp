#include "game/live/mukbang.h"

#include <fmt/core.h>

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

void Mukbang::SetUp(std::vector<FoodData> liveFoods, Ref<UIMukbang> screen, SpriteRef plate, TextureRef presetFoodTex) {
  ui = screen;
  foods = std::move(liveFoods);
  ui->SetUp(this, foods, std::move(plate), std::move(presetFoodTex));
  Character().ResetStates();
  isFanOffered = isFinished = false;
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
  SavedGame().AddCoin(Task.RewardCoin);  // It goes with the next save.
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

void Mukbang::End() {
  isFinished = true;
  Character().SetState(CharacterInteractionState::Happy);
  if (Character().HasPet()) PetController::Instance()->SetState(CharacterInteractionState::Happy);
  ui->ShowComplete();
  StageController::Instance()->CompleteLive(Task.Type == TaskType::LiveSushiMaking);
}

}  // namespace korva
