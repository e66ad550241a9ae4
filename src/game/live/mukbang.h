// The eating show of one live. It counts the eaten foods, and with them brings the donation, the fan offer and the end.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "game/core/food_data.h"
#include "game/core/task_data.h"

namespace korva {

class UIMukbang;

class Mukbang : public Component {
 public:
  ClipRef sfxMessage, sfxDonation;
  TaskData Task;  // Only its kind and its reward; set before SetUp.

  // The plate and its photo are those of a sushi live, and otherwise none.
  void SetUp(std::vector<FoodData> liveFoods, Ref<UIMukbang> screen, SpriteRef plate, TextureRef presetFoodTex);
  // At the end of every bite, the pet's too.
  void OnCharacterFinishEating(int foodsCount);
  // The coins of the fan offer's video.
  void PayFanOffer(int coins);

 private:
  void Donate();
  void MakeFanOffer();
  void End();
  bool WasPaid(const char* paidKey) const;
  void Pay(int coins, const char* paidKey);

  Ref<UIMukbang> ui;
  std::vector<FoodData> foods;
  int fanOfferAppearAtFoodIndex = 0;
  bool isFanOffered = false, isFinished = false;
  // A sushi live that was left by a quit is played again, and is told by its day and number. The others, none.
  std::string sushiLive;
};

}  // namespace korva
