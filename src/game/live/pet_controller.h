// The pet beside the character. It eats the pet treats of a show, with no taste faces and no sounds.
#pragma once

#include "engine/assets/assets.h"
#include "game/core/singleton.h"
#include "game/live/eater.h"

namespace korva {

class PetController : public Singleton<PetController, Eater> {
 public:
  Ref<SpineAnimController> anim;
  // All three by pet ID.
  std::vector<RigRef> skeletonDataAssets;
  std::vector<ObjectRef> bodyPlaceholders, mouthPlaceholders;

  Ref<SpineAnimController> AnimController() const override { return anim; }
  RigRef GetDataAsset(int id) const { return skeletonDataAssets.at(id); }
  // A negative ID hides the pet.
  void ChangeSkin(int id);
  void ResetStates();

 private:
  bool Eats(const FoodData& food) const override { return food.Type == FoodOrigin::Pet; }
  void ShowState() override;
  void ShowBite(const FoodData& food) override { PlayAnim(BiteAnimation(food), true); }
};

}  // namespace korva
