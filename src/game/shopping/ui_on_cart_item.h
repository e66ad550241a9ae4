// A picked food: it flies into the cart, is laid on the desk, and is dragged over the scanner. Its picture and its
// trigger are on its own object, which is how the scanner finds it.
#pragma once

#include <string>

#include "engine/input/pointer_handler.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "game/core/food_data.h"

namespace korva {

class BoxCollider2D;
class Image;
class JumpMove;
class PersistentScale;
class UIMiniMart;
class UIMiniMartItem;

class UIOnCartItem : public Component, public PointerHandler {
 public:
  Ref<Image> avatar;
  Ref<JumpMove> jumpScript;
  float avatarDragOffsetY = 200;  // From the pointer up to the held picture's pivot.

  Ref<UIMiniMartItem> origin;
  bool IsPetFood = false;

  // The food's identifier; empty without an origin.
  std::string ID() const;
  const FoodData& Food() const;

  // Takes the look of a picture on the shelf.
  void SetUp(Ref<Image> shelfAvatar, Ref<UIMiniMart> martUI);
  void FlyToCart();
  // Stops it where it is and gives the shelf its picture back. Does nothing once it has landed.
  void EndFlight();
  // Leaves the cart, and destroys itself.
  void TakeOut();
  void JumpMoveTo(Vec3 jumpPoint, ObjectRef goalPoint, Vec2 goalPointOffset, Action onComplete, float duration);
  void FadeOut(float duration, float delay);

  void ArrangeOnCheckDesk();
  bool IsHeld() const { return isReadyToScan && isDragging; }
  // Sends it off the desk; `onMoveComplete` runs when it has gone.
  void OnScanSuccess(Action onMoveComplete);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Update() override;

 private:
  void Land();

  Ref<UIMiniMart> mart;
  Ref<PersistentScale> flightScale;  // Only while it flies to the cart.
  Ref<BoxCollider2D> avatarBox;
  Vec2 startPos{0};
  float startAngle = 0;
  bool isReadyToScan = false, isDragging = false;
};

}  // namespace korva
