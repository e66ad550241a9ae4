// The parts of the mini mart, which mini_mart.cpp puts together.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class FoodDataController;
class UIMiniMart;

// Fills a scroll view's content with a cabinet for each aisle, and gives it their height.
void BuildAisles(Node content, Ref<FoodDataController> foods);
void BuildCheckoutDesk(Ref<UIMiniMart> mart, Node screen);
void BuildShopFront(Ref<UIMiniMart> mart, Node screen);

}  // namespace korva
