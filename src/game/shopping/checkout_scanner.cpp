/*
 * Looks for a UIOnCartItem on whatever enters the trigger and hands it to the mart; colliders
 * without one are ignored.
 */
#include "game/shopping/checkout_scanner.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/ui/image.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_on_cart_item.h"

namespace korva {

void CheckoutScanner::SetActive(bool isActive) {
  bar->SetActive(isActive);
  // The bool serves as the index: false is 0, the off sprite, and true is 1.
  icon->sprite = iconSprites[isActive];
}

void CheckoutScanner::OnTriggerEnter2D(BoxCollider2D& other) {
  if (auto* item = other.object()->Find<UIOnCartItem>()) mart->OnItemScanned(item);
}

}  // namespace korva
