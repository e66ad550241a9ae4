/*
 * Runs the bite cycle that the character and the pet share. Triggers note the food at the mouth
 * and switch to FoodNear when a dragged one reaches the body; once an opening of the mouth has
 * played out, OnStartEating either bites or opens again. Eat sets isEating and lets the food
 * advance, and FinishEating, one eatingDuration later, pays for a finished food, shows the stored
 * state or drinks on, and reports the count.
 */
#include "game/live/eater.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/food_item.h"
#include "game/live/mukbang.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

using State = CharacterInteractionState;

Ref<FoodItem> FoodOf(const BoxCollider2D& collider) {
  const Object& object = *collider.object();
  return object.tag == Constants::Tag::Food ? object.FindInParents<FoodItem>() : nullptr;
}

// The refund is a share of the price, but the whole price leaves the owed order. A price of 50 at
// a ratio of 0.5 pays 25 and lowers Order by 50, though not below zero; the cast drops fractions.
void Refund(FoodItem& food) {
  const int refund = static_cast<int>(food.Data().Price * food.Data().MukbangRewardRatio);
  SavedGame().AddCoin(refund);
  Owed().Order = std::max(0, Owed().Order - food.Data().Price);  // Eaten, so no longer to be refunded.
  SaveGame();
  GameUIController& hub = Hub();
  hub.ShowRewardCoin(refund, &food);
  hub.ShowFlyingCoinsFrom(hub.GetRewardCoinTransform(), refund / GameUIController::kCoinsPerIcon,
                          {&hub, [refund] { Hub().UpdateCoin({}, refund); }});
}

TaskType MissionOf(FoodOrigin origin) {
  switch (origin) {
    case FoodOrigin::Ship: return TaskType::FoodShipping;
    case FoodOrigin::MiniMart: return TaskType::MinimartShopping;
    case FoodOrigin::Pet: return TaskType::PetFoodShopping;
    default: return TaskType::None;
  }
}

void RewardFinishedFood(FoodItem& food) {
  // The refund goes by the kind of live, the mission by the food's own origin: a pet treat in a
  // FoodShipping live is refunded, yet counts for PetFoodShopping.
  const TaskType live = StageController::Instance()->mukbang->Task.Type;
  if (food.IsPetTreat()) Log::Info("The pet finished a treat in a {} live", EnumName(live));
  if (live == TaskType::MinimartShopping || live == TaskType::FoodShipping) Refund(food);
  const TaskType mission = MissionOf(food.Data().Type);
  if (mission != TaskType::None) TaskController::Instance()->CheckTaskCompletion(mission, food.Data().ID, -1);
}

}  // namespace

void Eater::PlayAnim(std::string_view animName, bool loop, bool useTransition, float delay,
                     Callback<const TrackEntry&> onComplete, float timeScale) {
  AnimController()->PlayAnim(animName, loop, useTransition, delay, std::move(onComplete), timeScale);
}

void Eater::ResetEating() {
  OnFinishEating = {};
  state = State::Idle;
  lastFlavor = Taste::None;
  NumFoodsEaten = 0;
}

void Eater::SetState(State s, bool force) {
  if (!force && s == State::Eager && state == State::FoodNear) return;  // A press does not close the open mouth.
  state = s;
  if (!isEating) ShowState();
}

void Eater::OnTriggerEnter2D(BoxCollider2D& other) {
  const Ref<FoodItem> food = FoodOf(other);
  if (!food) return;
  touchedFood = food;
  if (!food->IsDragging() || !Eats(food->Data())) return;

  if (other.IsTouching(*boxMouth)) {
    foodOnMouth = food;
  } else if (other.IsTouching(*boxBody)) {
    SetState(State::FoodNear);
  }
}

void Eater::OnTriggerExit2D(BoxCollider2D& other) {
  const Ref<FoodItem> food = FoodOf(other);
  if (!food || !Eats(food->Data()) || other.IsTouching(*boxMouth)) return;
  SetState(other.IsTouching(*boxBody) ? State::FoodNear : State::Idle);
  // Another food that leaves must not take away the one still held at the mouth.
  if (food == foodOnMouth) foodOnMouth = {};
}

void Eater::OpenMouth(float timeScale) {
  PlayAnim("Mouth_Open", false, false, 0, {this, &Eater::OnStartEating}, timeScale);
}

void Eater::OnStartEating() { foodOnMouth ? Eat() : OpenMouth(1); }

std::string Eater::BiteAnimation(const FoodData& food) {
  return "Mouth_" + (food.EatAnimPostfix.empty() ? "Eat" : food.EatAnimPostfix);
}

void Eater::Eat() {
  if (!foodOnMouth || isEating || foodOnMouth->IsCompletelyEaten()) return;
  // Must come before GetEaten, which sets it again if this bite is the last one. A stale value
  // would be rewarded twice.
  lastFinishFood = {};
  isEating = true;
  ShowBite(foodOnMouth->Data());
  lastFlavor = foodOnMouth->Data().Taste;
  foodOnMouth->GetEaten();
  Invoke(&Eater::FinishEating, eatingDuration);
}

void Eater::FinishEating() {
  isEating = false;
  if (lastFinishFood) RewardFinishedFood(*lastFinishFood);
  const bool isDrinking =
      foodOnMouth && foodOnMouth->Data().Interaction == FoodInteraction::Drink && !foodOnMouth->IsCompletelyEaten();
  // A drink still at the mouth goes on without another opening. Otherwise setting the state to
  // itself shows whatever was only stored during the bite.
  isDrinking ? Eat() : SetState(state);
  OnFinishEating(Character().NumFoodsEaten);
}

}  // namespace korva
