/*
 * Picks a customer's look at random, then walks it with tweens on its own object: one moves it
 * while another rocks it, until arrival stops both and runs the caller's callback.
 */
#include "game/cooking/customer.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace korva {

void Customer::SetUp() {
  if (customers.empty()) return;
  IDCustomer = Random::Range(0, static_cast<int>(customers.size()));
  avatar->sprite = customers[IDCustomer].normalExpression;
  avatar->SetNativeSize();
}

void Customer::MoveToPoint(Vec2 to, Action callback) {
  CustomerRotate();
  Tween::Move(object(), Vec3(to, object()->Position().z), 0).AtSpeed(moveSpeed).OnComplete(this, [this, callback] {
    StopCustomer();
    callback();
  });
}

void Customer::CustomerRotate() {
  // Starting at one extreme makes the swing cover both sides: with 5 degrees it rocks between -5
  // and 5.
  object()->SetAngle(-angleRotate);
  Tween::RotateZ(object(), angleRotate, timeRotate).PingPong();
}

void Customer::StopCustomer() {
  Tween::Cancel(object());
  object()->SetAngle(0);
}

void Customer::ChangeExpression(bool isHappy) {
  if (customers.empty()) return;
  avatar->sprite = isHappy ? customers[IDCustomer].happyExpression : customers[IDCustomer].angryExpression;
}

}  // namespace korva
