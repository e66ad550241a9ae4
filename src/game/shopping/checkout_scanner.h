// The desk's scanner. It tells the mart of every picked food that enters the trigger on its object.
#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/object.h"

namespace korva {

class Image;
class UIMiniMart;

class CheckoutScanner : public Component, public TriggerListener {
 public:
  Ref<UIMiniMart> mart;
  Ref<Image> icon;
  std::array<SpriteRef, 2> iconSprites;  // Off and on.
  ObjectRef bar;

  // Only the look: a dark scanner reads as well.
  void SetActive(bool isActive);
  void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace korva
