// What can be rolled and what can be eaten.
#pragma once

#include "engine/core/enum.h"
#include "engine/graphics/sprite.h"

namespace korva {

KORVA_ENUM(SushiLayer, Nori, SushiRice, Fillings, Topping)
KORVA_ENUM(Taste, Generic, Sour, Spicy, Salty, Sweet, Hot, Cool, None, Bitter, Onion, Wasabi)
KORVA_ENUM(FoodOrigin, Ship, MiniMart, Pet, LiveSushi)
KORVA_ENUM(FoodInteraction, UseCutlery, DragWhole, Drink, DragPiece)
KORVA_ENUM(InteractionAudioType, Chew, BiteCrack, BiteCrunchy, UnpackCan, UnpackTorn, Slurp, Sipping)

struct IngredientData {
  std::string Name;
  int ID = 0;     // Runs over all layers; it is what the save holds.
  int Index = 0;  // The position within its layer.
  SushiLayer Layer = SushiLayer::Nori;
  korva::Taste Taste = Taste::Generic;
  SpriteRef AvatarSprite, OnTableSprite, BodySprite, FaceSprite;
  int OnTableSpriteCount = 0;  // Above 1, a sheet is laid in that many pieces.
  std::string AnimSkin;
  int UnlockDay = 0;  // Counted from 1; 0 is from the start.
  bool IsAds = false;
  int Price = 0;
  bool OnlyOnRequest = false;
  int RequestDayIndex = 0, RequestTaskIndex = 0;

  // What comes only on request comes by video, and what comes by video waits for no day.
  void Refresh() {
    if (OnlyOnRequest) IsAds = true;
    if (IsAds) UnlockDay = 0;
  }
  bool IsStarter() const { return UnlockDay == 0 && !IsAds && Price == 0; }
  bool IsDayLocked(int dayIndex) const { return UnlockDay > dayIndex + 1; }
};

struct LayerIngredient {
  std::string Name;
  std::vector<IngredientData> Ingredients;
};

struct FoodData {
  std::string Name;
  int ID = 0;  // The number of its identifier, and its position in its table.
  FoodOrigin Type = FoodOrigin::Ship;
  FoodInteraction Interaction = FoodInteraction::UseCutlery;
  korva::Taste Taste = Taste::Generic;
  InteractionAudioType AudioTypeUnpacking = InteractionAudioType::Chew, AudioTypeEating = InteractionAudioType::Chew;
  std::string EatAnimPostfix;
  SpriteRef Avatar, InteractionAvatar;
  std::vector<SpriteRef> CutleryStates;       // Empty, and holding a bite.
  std::vector<SpriteRef> EatingStateSprites;  // As served, then one for each step.
  bool IsLastStateOnPlate = false;            // The last picture is a leftover that stays.
  bool IsAds = false;
  int Price = 0;
  float MukbangRewardRatio = 0;

  bool operator==(const FoodData&) const = default;
};

}  // namespace korva
