// Starts eating shows in the real game, and feeds them by pointer.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/toolchain.h"
#include "engine/scene/screen.h"
#include "engine/ui/raw_image.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/stage_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/food_item.h"
#include "game/live/spine_anim_controller.h"
#include "support/saved_game.h"

namespace korva {

// How far above the finger a food rides, in the window of 540 x 960.
inline constexpr Vec2 kLift{0, -100};

inline Save WithPet(Save save, int pet = 0) {
  save.owned = {"0", "0", "0", "0", "-1," + std::to_string(pet)};
  save.inUse = {0, 0, 0, 0, pet};
  return save;
}

inline std::vector<FoodData> Slices(int count, Taste taste = Taste::Generic) {
  return std::vector<FoodData>(count, {.Type = FoodOrigin::LiveSushi,
                                       .Interaction = FoodInteraction::DragWhole,
                                       .Taste = taste,
                                       .EatingStateSprites = {Assets::Sprite("ui/icon_sushi")}});
}

inline FoodData FirstFood(FoodOrigin origin, FoodInteraction interaction) {
  return *ranges::find(FoodDataController::Instance()->FoodsOf(origin), interaction, &FoodData::Interaction);
}

class Show : public Playtest {
 public:
  explicit Show(Save save) : Playtest(Saved(std::move(save))) { ReachHome(*this); }

  // Returns when the foods are on the table.
  void Start(std::vector<FoodData> served, TaskType kind, TextureRef photo = {}) {
    StageController::Instance()->StartLiveMukbang(std::move(served), kind, std::move(photo));
    Wait(2.2f);
    foods = Find("Live")->FindAllInChildren<FoodItem>();
  }

  Vec2 PlaceOf(ObjectRef object) const {
    return Screen::ToWindow(Vec2(object->Position()) * kPixelsPerUnit + Screen::Size() / 2.f);
  }
  Vec2 MouthFor(const FoodItem& food) const { return PlaceOf(Find(food.IsPetTreat() ? "PetMouth" : "Mouth")); }

  void Press(const FoodItem& food) {
    Down(PlaceOf(food.avatar));
    Step(2);
  }
  void Release() {
    Up();
    Wait(0.25f);
  }

  // One go: presses the food, brings the finger straight to `fromMouth` off the mouth, and holds it there for as long
  // as a bite takes. On a packed food this only opens it.
  void Offer(const FoodItem& food, Vec2 fromMouth = -kLift) {
    Press(food);
    Move(MouthFor(food) + fromMouth);
    Wait(1.25f, 0.05f);
    Release();
  }

  void EatUp(const FoodItem& food, Vec2 fromMouth = -kLift) {
    for (int go = 0; go < 6 && !food.IsCompletelyEaten(); ++go) Offer(food, fromMouth);
    EXPECT_TRUE(food.IsCompletelyEaten()) << food.Data().Name;
    Wait(0.8f, 0.05f);
  }

  std::string Playing(std::string_view skeleton) const {
    return std::string(Find<Skeleton>(skeleton)->AnimationName());
  }

  std::vector<Ref<FoodItem>> foods;
};

}  // namespace korva
