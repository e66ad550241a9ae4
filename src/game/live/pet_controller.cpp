/*
 * Fits the pet's rig and trigger boxes to the chosen pet ID and turns the states of the shared
 * bite cycle into its animations.
 */
#include "game/live/pet_controller.h"

#include "engine/physics/box_collider_2d.h"
#include "game/core/data_controller.h"
#include "game/core/shop_item_data.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/motion.h"

namespace korva {

void PetController::ChangeSkin(int id) {
  SetAllActive({anim, boxBody, boxMouth}, id >= 0);
  if (id < 0 || id >= std::ssize(skeletonDataAssets)) return;
  anim->SetSkeletonDataAsset(skeletonDataAssets[id], "default");
  // The boxes follow the rig, as each pet has its own places for body and mouth.
  boxBody->object()->SetLocalPosition(bodyPlaceholders.at(id)->LocalPosition());
  boxMouth->object()->SetLocalPosition(mouthPlaceholders.at(id)->LocalPosition());
}

void PetController::ResetStates() {
  ResetEating();
  ChangeSkin(SavedGame().DecorItemInUseIDs.at(static_cast<int>(ItemType::Pet)));
}

void PetController::ShowState() {
  switch (state) {
    case CharacterInteractionState::Idle: return PlayAnim("Idle", true);
    case CharacterInteractionState::Happy: return PlayAnim("Happy", true);
    case CharacterInteractionState::FoodNear: return OpenMouth(1);
    // Starts nothing, so whatever is playing goes on.
    case CharacterInteractionState::Eager: return;
  }
}

}  // namespace korva
