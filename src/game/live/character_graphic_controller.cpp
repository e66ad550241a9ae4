/*
 * Turns the eating state, the last taste and the food into the streamer's animations and sounds,
 * and dresses her in an outfit. ShowState and ShowBite choose the reaction, with ReactToTaste
 * ranking a bad taste above eagerness. Outfit changes all go through ChangeSkin, which reads
 * ownership from AssetController and keeps the choice in the saved game.
 */
#include "game/live/character_graphic_controller.h"

#include "engine/core/random.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

using State = CharacterInteractionState;

// The enum values serve as positions in DecorItemInUseIDs.
constexpr int kOutfits = static_cast<int>(ItemType::Skin), kPets = static_cast<int>(ItemType::Pet);
constexpr float kEagerMouthSpeed = 2;

// None for a taste that she likes.
const char* GrimaceFor(Taste taste) {
  switch (taste) {
    case Taste::Sour: return Random::Range(0, 2) == 0 ? "Mouth_Sour1" : "Mouth_Sour2";
    case Taste::Spicy: return "Mouth_Spicy";
    case Taste::Hot: return "Mouth_Blow";
    case Taste::Cool: return "Mouth_Cool";
    case Taste::Bitter: return "Mouth_Bitter";
    case Taste::Onion: return "Mouth_Onion";
    case Taste::Wasabi: return "Mouth_Wasabi";
    default: return nullptr;
  }
}

}  // namespace

bool CharacterGraphicController::HasPet() const { return SavedGame().DecorItemInUseIDs.at(kPets) >= 0; }

void CharacterGraphicController::ResetStates() {
  ResetEating();
  RefreshSkin();
}

void CharacterGraphicController::Talk() {
  PlayAnim("Talk", false, false, 0, {this, [this] { PlayAnim("Idle", true); }});
}

void CharacterGraphicController::ChangeSkin(int id) {
  animBase->SetSkin(GetSkinByID(id));
  // An outfit she does not own is only tried on: animBase shows it, while the save and the other
  // skeletons keep the old one until RefreshSkin brings it back.
  if (!AssetController::Instance()->Owns(kOutfits, id)) return;
  SavedGame().DecorItemInUseIDs.at(kOutfits) = id;
  SaveGame();
  for (const auto& visual : visuals) visual->SetSkin(GetSkinByID(id));
  PlaySound(sfxEmoEager);
}

// Because this is a full ChangeSkin, refreshing an owned outfit also saves the game and plays the
// eager sound.
void CharacterGraphicController::RefreshSkin() { ChangeSkin(SavedGame().DecorItemInUseIDs.at(kOutfits)); }

void CharacterGraphicController::ChangeToNextSkin() {
  // Wraps from the last outfit to the first, so with 5 names 4 is followed by 0. The list must not
  // be empty, and ChangeSkin does not move this counter.
  skinId = (skinId + 1) % static_cast<int>(skinNames.size());
  ChangeSkin(skinId);
}

void CharacterGraphicController::ShowState() {
  switch (state) {
    case State::Idle:
    case State::Eager: return ReactToTaste();
    case State::FoodNear: return OpenMouth(kEagerMouthSpeed);
    case State::Happy: PlayAnim("Happy", true); return PlaySound(sfxEmoLaugh);
  }
}

void CharacterGraphicController::ReactToTaste() {
  // Checked first, so a bad taste shows even when she is eager.
  if (const char* grimace = GrimaceFor(lastFlavor)) {
    PlayAnim(grimace, true);
    PlaySound(sfxEmoBadTaste);
  } else if (state == State::Eager) {
    PlayAnim("Cute", true);
    PlaySound(sfxEmoEager);
  } else {
    PlayAnim(lastFlavor == Taste::None ? "Idle" : "Licklips", true);
  }
}

void CharacterGraphicController::ShowBite(const FoodData& food) {
  const bool isDrink = food.Interaction == FoodInteraction::Drink;
  PlayAnim(isDrink ? "Mouth_Drink" : BiteAnimation(food), true);
  // A drink always sips, whatever eating sound its data names.
  switch (isDrink ? InteractionAudioType::Sipping : food.AudioTypeEating) {
    case InteractionAudioType::Chew: return PlaySound(sfxEatingChew);
    case InteractionAudioType::BiteCrack: return PlaySound(sfxEatingBiteCrack);
    case InteractionAudioType::BiteCrunchy: return PlaySound(sfxEatingBiteCrunchy);
    case InteractionAudioType::Slurp: return PlaySound(sfxEatingSlurp);
    case InteractionAudioType::Sipping: return PlaySound(sfxEatingSip);
    default: return;
  }
}

}  // namespace korva
