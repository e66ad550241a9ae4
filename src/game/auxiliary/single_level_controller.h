// The base of a playable level, and the record that describes one. Every step is for the level itself to fill in.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

struct ShopItemData;

class SingleLevelController : public Component {
 public:
  virtual void SetUp() {}
  virtual void StartLevel() {}
  virtual void ResetLevel() {}
  virtual void ShowSingleFinishEffects() {}
  virtual void RefreshCharacterSkins() {}
  virtual void SetCharacterSkin(const ShopItemData& /*data*/) {}
  virtual void ShowHint() {}
  void HideHint() {}
};

struct LevelAsset {
  int ID = 0;
  SpriteRef Avatar;
  Ref<SingleLevelController> Prefab;
};

}  // namespace korva
