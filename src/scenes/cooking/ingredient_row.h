// The tile of one ingredient, for the sushi screen's list.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class UIIngredientItem;

inline constexpr Vec2 kIngredientRowSize{216, 284};

// A template. Until its SetUp is given a screen, the tile shows only the picture and the name.
Ref<UIIngredientItem> BuildIngredientRow(ObjectRef parent);

}  // namespace korva
