/*
 * Takes one food from the first press to the last bite. A press unpacks it or starts a drag, the
 * drag brings interactionBox to a mouth, and the eater calls GetEaten for each bite, which
 * advances currentState and with it the picture. When the pictures run out, Finish closes the food
 * to input and leaves it with its eater as lastFinishFood. SetUp has to come first, since it
 * creates the boxes and chooses what moves.
 */
#include "game/live/food_item.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/shell/camera_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

using State = CharacterInteractionState;

constexpr Vec2 kBiteBox{90};
constexpr float kHintDelay = 1;
constexpr Vec3 kSquash{1.1f, 0.9f, 1};
constexpr float kSquashTime = 0.2f, kUnsquashTime = 0.5f;
constexpr float kTakeTime = 0.3f, kPutBackTime = 0.2f, kLingerTime = 0.4f;
constexpr float kVanishTime = 0.1f, kPieceVanishTime = 0.05f;

// From the picture's centre to its pivot, in pixels: a size of 200 by 100 with its pivot at (100,
// 20) gives (0, -30).
Vec2 PivotOffset(const SpriteRef& picture) { return picture->pivot - picture->size / 2.f; }

}  // namespace

void FoodItem::SetUp(FoodData food, Vec2 avatarSize, bool isLastSpawnedFood) {
  data = std::move(food);
  if (!data.Name.empty()) object()->name = data.Name;
  const bool isSlice = data.Type == FoodOrigin::LiveSushi;
  isDraggable = isSlice || data.Type == FoodOrigin::Ship;

  Object& whole = *avatar->object();
  avatar->raycastTarget = true;
  ShowPicture(0);
  if (avatarSize != Vec2(0)) whole.SetSize(avatarSize);
  if (!isSlice) whole.SetLocalPosition(Vec2(0, whole.Size().y / 2));
  avatarBox = whole.Add<BoxCollider2D>();
  avatarBox->size = whole.Size() / 2.f;

  // A slice or a food held whole moves as itself and so needs the food tag that the eater looks
  // for. Otherwise the piece or the cutlery moves, and the food stays on the table.
  movingAvatar = isSlice || IsHeldWhole() ? &whole : interactionAvatar->object();
  if (movingAvatar == &whole) whole.tag = Constants::Tag::Food;
  startPos = whole.LocalPosition();

  if (data.InteractionAvatar) {
    ShowInHand(data.InteractionAvatar);
    interactionBox = interactionAvatar->object()->Add<BoxCollider2D>();
  } else {
    interactionAvatar->object()->SetActive(false);
    // Both names now mean one box, so the bite size below replaces the size just given to
    // avatarBox.
    interactionBox = avatarBox;
  }
  interactionBox->size = kBiteBox;
  interactionBox->offset = PivotOffset(data.InteractionAvatar ? data.InteractionAvatar : avatar->sprite);
  interactionBox->SetEnabled(false);

  if (isLastSpawnedFood && SavedGame().DayIndex == 0) Invoke(&FoodItem::ShowFirstTutMukbang, kHintDelay);
}

void FoodItem::ShowFirstTutMukbang() {
  Hub().ShowTut(TutorialType::Move, std::vector<ObjectRef>{this, Character().boxMouth}, 0);
}

bool FoodItem::IsHeldWhole() const {
  return data.Interaction == FoodInteraction::DragWhole || data.Interaction == FoodInteraction::Drink;
}

Eater& FoodItem::ItsEater() const {
  if (IsPetTreat()) return *PetController::Instance();
  return Character();
}

void FoodItem::ShowPicture(int index) {
  avatar->sprite = data.EatingStateSprites.at(index);
  avatar->SetNativeSize();
}

void FoodItem::ShowStep() {
  // The pivot may differ from picture to picture, so the bite point of a food held whole moves
  // along with it.
  ShowPicture(currentState);
  if (IsHeldWhole()) interactionBox->offset = PivotOffset(avatar->sprite);
}

void FoodItem::ShowInHand(const SpriteRef& picture) {
  interactionAvatar->sprite = picture;
  interactionAvatar->SetNativeSize();
}

void FoodItem::OnPointerDown(const PointerEvent&) {
  if (isCompletelyEaten) return;
  CancelInvoke(&FoodItem::ShowFirstTutMukbang);
  Hub().HideTut();
  ItsEater().SetState(IsPetTreat() ? State::FoodNear : State::Eager);
  if (isDraggable) {
    // Between the two cases lies a food that is still unpacking: currentState is 1 already but
    // isDraggable is not yet set, so a press neither drags nor unpacks it again.
    StartDrag();
  } else if (currentState == 0) {
    Unpack();
  }
}

void FoodItem::Unpack() {
  Tween::Cancel(avatar);
  Tween::Scale(avatar, kSquash, kSquashTime);
  // Waits for the squash to end, so dragging is allowed 0.2 + 0.5 = 0.7 seconds after the press.
  Tween::Scale(avatar, 1, kUnsquashTime).Delay(kSquashTime).Eased(Ease::easeOutBack).OnComplete(this, [this] {
    isDraggable = true;
  });
  currentState = 1;
  ShowStep();
  if (data.AudioTypeUnpacking == InteractionAudioType::UnpackTorn) PlaySound(sfxUnpackTorn);
  if (data.AudioTypeUnpacking == InteractionAudioType::UnpackCan) PlaySound(sfxUnpackCan);
}

void FoodItem::StartDrag() {
  // A piece needs a next picture to show the food without it: of 4 pictures, the one at index 3
  // has nothing left to take.
  if (data.InteractionAvatar && !isDragging && currentState < PictureCount() - 1) TakePiece();
  wayBack.Cancel();
  FollowPointer();  // Before the box counts: the last piece may have been left at the mouth.
  interactionBox->SetEnabled(true);
  isDragging = true;
}

void FoodItem::TakePiece() {
  if (data.Interaction == FoodInteraction::UseCutlery) {
    ShowInHand(data.CutleryStates.at(1));
    interactionBox->offset = PivotOffset(interactionAvatar->sprite);
  }
  Tween::Scale(interactionAvatar, 1, kTakeTime).Eased(Ease::easeOutBack);
  // Only the picture runs ahead; currentState waits for the bite, so letting go can put the piece
  // back by showing the old picture.
  ShowPicture(currentState + 1);
}

void FoodItem::Update() {
  if (isDragging) FollowPointer();
  // Goes by the box and not by isDragging, which a drink loses at its first bite while it stays at
  // the mouth.
  avatarCanvas->sortingOrder = IsHeldWhole() && interactionBox->IsEnabled() ? heldOrder : restingOrder;
}

void FoodItem::FollowPointer() {
  movingAvatar->SetPosition(CameraController::Instance()->UICamera->ScreenToWorldPoint(Input::PointerPosition()));
  movingAvatar->SetLocalPosition(Vec2(movingAvatar->LocalPosition()) + Vec2(0, avatarDragOffsetY));
}

void FoodItem::OnPointerUp(const PointerEvent&) {
  if (isCompletelyEaten) return;
  if (data.InteractionAvatar) {
    Tween::Cancel(interactionAvatar);
    Tween::Scale(interactionAvatar, 0, kPutBackTime);
    ShowPicture(currentState);
  }
  if (IsHeldWhole()) {
    wayBack = Tween::MoveLocal(movingAvatar, startPos, kPutBackTime).OnComplete(this, [this] { isDraggable = true; });
  }
  ItsEater().SetState(State::Idle);
  interactionBox->SetEnabled(false);
  isDragging = false;
}

void FoodItem::GetEaten() {
  ++currentState;
  HapticController::TriggerHaptic(HapticType::Light);
  // What is bitten whole stays in the fingers, and a drink stays at the mouth by itself.
  if (data.Interaction != FoodInteraction::DragWhole) isDragging = false;
  // A piece is good for one bite. The next press takes another and enables the box again.
  if (!IsHeldWhole()) interactionBox->SetEnabled(false);

  if (currentState < PictureCount()) {
    ShowStep();
    if (data.Interaction == FoodInteraction::Drink) {
      const Vec2 mouth = Character().boxMouth->object()->Position();
      // Puts the pivot of the new picture on the mouth: for an offset of (0, -30) pixels the
      // picture goes 30 / kPixelsPerUnit above it.
      movingAvatar->SetPosition(mouth - PivotOffset(avatar->sprite) / kPixelsPerUnit);
    }
  }
  // With 4 pictures and unpacking as step 1, a food is finished after three bites, at step 4. If
  // the last picture stays on the plate, two bites do, at step 3.
  if (currentState + (data.IsLastStateOnPlate ? 1 : 0) >= PictureCount()) Finish();
  if (data.InteractionAvatar) PutPieceAway();
}

void FoodItem::Finish() {
  isCompletelyEaten = true;
  isDraggable = isDragging = false;
  ++Character().NumFoodsEaten;
  avatar->raycastTarget = false;
  avatarBox->SetEnabled(false);
  if (data.IsLastStateOnPlate) {
    Tween::MoveLocal(movingAvatar, startPos, kPutBackTime).Delay(kLingerTime);
  } else {
    Tween::Scale(avatar, 0, kVanishTime);
  }
  interactionBox->SetEnabled(false);
  ItsEater().lastFinishFood = this;
}

void FoodItem::PutPieceAway() {
  Tween::Cancel(interactionAvatar);  // After a quick bite the piece would still be growing.
  if (data.Interaction != FoodInteraction::UseCutlery) {
    Tween::Scale(interactionAvatar, 0, kPieceVanishTime);
  } else if (data.EatAnimPostfix.empty()) {
    // Cutlery without a bite animation of its own is swapped for its other picture, lingers for
    // 0.4 seconds and then shrinks. With such an animation it vanishes at once.
    ShowInHand(data.CutleryStates.at(0));
    Tween::Scale(interactionAvatar, 0, kPutBackTime).Delay(kLingerTime);
  } else {
    interactionAvatar->object()->SetScale(0);
  }
}

}  // namespace korva
