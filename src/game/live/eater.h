// What the character and the pet have in common: a mouth that opens when a food comes near and eats what is held at it,
// bite by bite, and the refund and mission of each food that is finished.
#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/skeleton/track.h"
#include "game/core/food_data.h"

namespace korva {

class FoodItem;
class SpineAnimController;

enum class CharacterInteractionState {
  Idle,
  Eager,     // A food is pressed.
  Happy,     // The live has ended.
  FoodNear,  // A dragged food touches the body, and the mouth opens.
};

class Eater : public Component, public TriggerListener {
 public:
  float eatingDuration = 1;  // Of one bite.
  // Only the body opens the mouth. Enable it first, so that a drag that reaches both in one step meets it first.
  Ref<BoxCollider2D> boxBody, boxMouth;

  // The character's is the count of the whole live, with the pet's treats.
  int NumFoodsEaten = 0;
  Ref<FoodItem> lastFinishFood;  // What the running bite finished.
  Callback<int> OnFinishEating;  // Gets the live's count at the end of every bite.

  virtual Ref<SpineAnimController> AnimController() const = 0;
  void PlayAnim(std::string_view animName, bool loop, bool useTransition = false, float delay = 0,
                Callback<const TrackEntry&> onComplete = {}, float timeScale = 1);

  // During a bite the state is only stored, and shows when the bite ends.
  void SetState(CharacterInteractionState s, bool force = false);

  void OnStartEating();
  void Eat();
  void FinishEating();

  void OnTriggerEnter2D(BoxCollider2D& other) override;
  void OnTriggerExit2D(BoxCollider2D& other) override;

 protected:
  void ResetEating();
  void OpenMouth(float timeScale);
  static std::string BiteAnimation(const FoodData& food);

  CharacterInteractionState state = CharacterInteractionState::Idle;
  Taste lastFlavor = Taste::None;

 private:
  virtual bool Eats(const FoodData& food) const = 0;
  virtual void ShowState() = 0;
  virtual void ShowBite(const FoodData& food) = 0;

  bool isEating = false;
  Ref<FoodItem> foodOnMouth, touchedFood;
};

}  // namespace korva
