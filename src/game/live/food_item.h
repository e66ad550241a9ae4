// One food of a show: packed or open, resting or dragged, and smaller with every bite. It is dragged whole, or a piece
// or a spoonful at a time. The pivot of the dragged picture is the point that has to touch a mouth.
#pragma once

#include "engine/assets/assets.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/food_data.h"

namespace korva {

class BoxCollider2D;
class Canvas;
class Eater;
class Image;
class RawImage;

class FoodItem : public Component, public PointerHandler {
 public:
  Ref<RawImage> avatar;          // The food on the table.
  Ref<Image> interactionAvatar;  // The piece or the cutlery; tagged as food, and scaled to nothing until it is taken.
  Ref<Canvas> avatarCanvas;      // Lifts a food that is held over its neighbours.
  int restingOrder = 0, heldOrder = 0;
  float avatarDragOffsetY = 200;  // Keeps the food clear of the finger.
  std::vector<ClipRef> sfxUnpackCan, sfxUnpackTorn;

  // A zero size keeps the picture's own. A slice lies with its middle on this object; other foods stand on it.
  void SetUp(FoodData food, Vec2 avatarSize, bool isLastSpawnedFood);
  void GetEaten();
  void GetEatenProgress(float /*eatDuration*/) {}
  void ShowFirstTutMukbang();

  const FoodData& Data() const { return data; }
  bool IsPetTreat() const { return data.Type == FoodOrigin::Pet; }
  bool IsDragging() const { return isDragging; }
  bool IsCompletelyEaten() const { return isCompletelyEaten; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Update() override;

 private:
  bool IsHeldWhole() const;
  int PictureCount() const { return static_cast<int>(data.EatingStateSprites.size()); }
  Eater& ItsEater() const;

  void ShowPicture(int index);
  void ShowStep();
  void ShowInHand(const SpriteRef& picture);
  void Unpack();
  void StartDrag();
  void TakePiece();
  void FollowPointer();
  void Finish();
  void PutPieceAway();

  FoodData data;
  ObjectRef movingAvatar;
  Vec3 startPos{0};  // Local, because the food is still scaled to nothing when it is set up.
  Ref<BoxCollider2D> avatarBox, interactionBox;
  Tween wayBack;
  int currentState = 0;  // Steps done, unpacking included.
  bool isDraggable = false, isDragging = false, isCompletelyEaten = false;
};

}  // namespace korva
