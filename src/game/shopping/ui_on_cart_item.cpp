/*
 * Carries a picked food through the flight to the cart, the checkout desk and the drag over the
 * scanner, mostly with tweens. FlyToCart needs SetUp and origin first; landing, TakeOut and the
 * desk all finish the flight through EndFlight, with flightScale marking that one is under way.
 * ArrangeOnCheckDesk then makes the item ready, the pointer handlers and Update drag it, and
 * OnScanSuccess makes it unready again and sends it away. Its callback is what lets the mart count
 * the item as scanned.
 */
#include "game/shopping/ui_on_cart_item.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/image.h"
#include "game/shell/camera_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/jump_move.h"
#include "game/shell/motion.h"
#include "game/shell/persistent_scale.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_mini_mart_item.h"

namespace korva {
namespace {

// Distances are world units, unless they are said to be pixels.
constexpr int kMaxTilt = 40;
constexpr float kSwell = 1.2f, kQuick = 0.1f;
// Into the cart.
constexpr float kFlightTime = 0.71f, kFlightHeight = 2, kFlightTurnTime = 0.7f, kSwellTime = 0.3f, kShrinkTime = 0.4f;
// A landing spot lies up to 0.8 to either side of the cart's placeholder, and from 0.5 below it to
// 1 above.
constexpr float kLandingReach = 0.8f, kLandingLowest = -0.5f, kLandingHighest = 1;
constexpr Vec3 kCartSquash{1.2f, 0.8f, 1};
constexpr float kCartRecoverTime = 0.3f;
// Out of it.
constexpr float kVanishTime = 0.2f, kVanishScale = 0.5f, kRise = 10, kRiseTime = 0.5f;
// On the desk.
constexpr float kAppearTime = 0.2f, kBarcodeHeight = 30;  // Pixels.
constexpr Vec3 kWayOffDesk{10, 0, 0};
constexpr float kWobbleTime = 0.5f, kLeaveHeight = 4, kLeaveTime = 1, kLeaveDelay = 0.2f, kLeaveFadeTime = 0.5f;

}  // namespace

std::string UIOnCartItem::ID() const { return origin ? origin->Identifier() : ""; }
// Needs an origin, which ID can do without.
const FoodData& UIOnCartItem::Food() const { return origin->Food(); }

void UIOnCartItem::SetUp(Ref<Image> shelfAvatar, Ref<UIMiniMart> martUI) {
  avatar->sprite = shelfAvatar->sprite;
  object()->SetSize(shelfAvatar->object()->Size());
  mart = martUI;
}

void UIOnCartItem::FlyToCart() {
  // An earlier landing may be squashing the cart, which is its parent. So the size that is tweened is the visible one.
  flightScale = object()->Add<PersistentScale>();
  flightScale->ScaledParent = mart->Cart;
  flightScale->FixedScale = object()->localScale;
  // The lambda holds its own reference, because EndFlight empties the member.
  const Callback<float> show{flightScale, [scale = flightScale](float size) { scale->FixedScale = Vec3(size); }};
  // Swelling takes 0.3 s and shrinking 0.4 s, so the size is back at 1 after 0.7 s, just before
  // the landing at 0.71 s ends the flight.
  Tween::Value(object()->localScale.x, kSwell, kSwellTime, show);
  Tween::Value(kSwell, 1, kShrinkTime, show).Delay(kSwellTime);

  const Vec2 offset{Random::Range(-kLandingReach, kLandingReach), Random::Range(kLandingLowest, kLandingHighest)};
  JumpMoveTo({}, mart->CartItemPlaceholder, offset, {this, &UIOnCartItem::Land}, kFlightTime);
  Tween::RotateZ(this, Random::Range(-1.f, 1.f) * kMaxTilt, kFlightTurnTime);
}

void UIOnCartItem::Land() {
  EndFlight();
  // Foods can land in quick succession, and an unfinished squash would pull against the new one.
  Tween::Cancel(mart->Cart);
  Tween::Scale(mart->Cart, kCartSquash, kQuick);
  Tween::Scale(mart->Cart, 1, kCartRecoverTime).Delay(kQuick).Eased(Ease::easeOutBack);
}

void UIOnCartItem::EndFlight() {
  // Makes a second call harmless, so Restock runs once for each flight.
  if (!flightScale) return;
  Tween::Cancel(this);
  // The visible size is kept in the component during the flight, and is copied back before that
  // goes, so that the item does not change size.
  object()->localScale = flightScale->FixedScale;
  flightScale->SetEnabled(false);
  World::DestroyComponent(std::exchange(flightScale, {}));
  origin->Restock();
}

void UIOnCartItem::TakeOut() {
  // Comes first because it cancels the item's tweens, and would take those below with it.
  EndFlight();
  FadeOut(kVanishTime, kQuick);
  Tween::RotateZ(this, 0, kQuick);
  Tween::Scale(this, kVanishScale, kVanishTime).Delay(kQuick);
  // Fading and shrinking are over after 0.3 s and the rise after 0.5 s, so the item is out of
  // sight when it is destroyed.
  Tween::MoveY(this, object()->Position().y + kRise, kRiseTime).OnComplete(this, [this] { Destroy(this); });
}

// The jump point is ignored. The goal's position is read once, so a goal that moves later is not
// followed.
void UIOnCartItem::JumpMoveTo(Vec3, ObjectRef goalPoint, Vec2 goalPointOffset, Action onComplete, float duration) {
  jumpScript->LeanJump(goalPoint->Position() + Vec3(goalPointOffset, 0), kFlightHeight, onComplete, duration);
}

void UIOnCartItem::FadeOut(float duration, float delay) { Tween::Alpha(avatar, 0, duration).Delay(delay); }

void UIOnCartItem::ArrangeOnCheckDesk() {
  const Vec2 size = avatar->sprite->size;
  // The sideways shift below is the tilt's sine times half the height: a tilt of 30 degrees on a
  // picture 200 high gives 50.
  const float tilt = Random::Range(-kMaxTilt, kMaxTilt);
  object()->SetAngle(tilt);
  // It turns about its foot, and would lean over its neighbour.
  object()->anchoredPosition.x += std::sin(glm::radians(tilt)) * size.y / 2;
  // Recorded after the shift, as this is where OnPointerUp sends an item that was not scanned.
  startPos = object()->Position();
  startAngle = object()->Angle();

  avatar->raycastTarget = true;
  avatarBox = object()->Add<BoxCollider2D>();
  // Only a band across the middle triggers the scanner: a picture of 120 by 200 gets a box of 60
  // by 30, centred 100 above its foot.
  avatarBox->size = {size.x / 2, kBarcodeHeight};
  avatarBox->offset = {0, size.y / 2};
  avatar->SetNativeSize();
  // Ready only when fully grown, since a grab cancels the item's tweens and would leave it small.
  GrowFrom(this, 0, kAppearTime).OnComplete(this, [this] { isReadyToScan = true; });
}

void UIOnCartItem::OnPointerDown(const PointerEvent&) {
  if (!isReadyToScan) return;
  // An item caught on its way back would otherwise be pulled home while Update moves it to the
  // pointer.
  Tween::Cancel(this);
  Tween::RotateZ(this, 0, kQuick);
  isDragging = true;
  object()->SetSiblingIndex(object()->parent()->ChildCount() - 1);  // It is lifted over the others.
  mart->SetScannerActive(true);
}

void UIOnCartItem::Update() {
  if (!isDragging) return;
  object()->SetPosition(CameraController::Instance()->UICamera->ScreenToWorldPoint(Input::PointerPosition()));
  // The lift is added in the parent's local units, after the pointer has been placed in world
  // units.
  object()->SetLocalPosition(Vec2(object()->LocalPosition()) + Vec2(0, avatarDragOffsetY));
}

void UIOnCartItem::OnPointerUp(const PointerEvent&) {
  // After a scan the item is no longer held, so letting go does not cancel its exit or bring it
  // back.
  if (!IsHeld()) return;
  isDragging = false;
  Tween::Cancel(this);
  Tween::RotateZ(this, startAngle, kQuick);
  Tween::Move(this, Vec3(startPos, 0), kQuick);
}

void UIOnCartItem::OnScanSuccess(Action onMoveComplete) {
  // Each item may report its exit once; a second report would push the mart's count past the
  // number of items, and its equality test would fail.
  if (!isReadyToScan) return;
  isReadyToScan = isDragging = false;
  avatar->raycastTarget = false;
  avatarBox->SetEnabled(false);
  HapticController::TriggerHaptic(HapticType::Light);

  const Vec3 goal = object()->Position() + kWayOffDesk;
  // Counted from the scan, the swell ends at 0.1 s, the fade runs from 0.6 to 1.1 s, and the jump
  // ends at 1.3 s, so the picture has vanished before the callback runs.
  Tween::Scale(this, kSwell, kQuick).OnComplete(this, [this, goal, onMoveComplete] {
    Tween::Scale(this, 1, kWobbleTime).Eased(Ease::easeOutElastic);
    FadeOut(kLeaveFadeTime, kWobbleTime);
    jumpScript->LeanJump(goal, kLeaveHeight, onMoveComplete, kLeaveTime, kLeaveDelay);
  });
}

}  // namespace korva
