// A customer of the order game, who waddles from point to point and shows how the order went.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace korva {

class Image;

struct AvatarCustomer {
  SpriteRef normalExpression, angryExpression, happyExpression;
};

class Customer : public Component {
 public:
  Ref<Image> avatar;
  std::vector<AvatarCustomer> customers;  // The possible looks.
  float moveSpeed = 1;                    // World units a second.
  float angleRotate = 0, timeRotate = 1;  // The waddle: degrees to each side, and seconds for one swing.

  void Start() override { SetUp(); }

  void SetUp();
  void MoveToPoint(Vec2 to, Action callback = {});
  void CustomerRotate();
  void StopCustomer();
  void ChangeExpression(bool isHappy);

 private:
  int IDCustomer = 0;
};

}  // namespace korva
