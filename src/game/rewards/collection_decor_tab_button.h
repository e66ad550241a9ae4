// One category's tab in the decor room, with the dot that tells of a new item there.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class Image;

class CollectionDecorTabButton : public Component {
 public:
  static constexpr int kNoNotice = -1;

  int ID = 0;  // Its category.
  Ref<Image> icon;
  SpriteRef iconOn, iconOff;
  ObjectRef notice;
  Callback<int> OnTabSelect;

  void OnSelect() { OnTabSelect(ID); }
  void SetActive(bool isActive);
  // Hiding a dot that could be seen also takes it off the record.
  void SetNoticeActive(bool isActive);
};

}  // namespace korva
