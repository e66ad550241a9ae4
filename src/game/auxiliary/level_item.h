// One tile of the level select: done, current or locked. Its level is a day index.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class Image;
class Text;
class UIButton;

class LevelItem : public Component {
 public:
  Ref<Image> avatar;
  Ref<Text> txtLevel;
  ObjectRef currentMark, checkMark, lockMark;
  Ref<UIButton> buttonScript;

  void SetUp(int newLevel, SpriteRef newSprite);
  void Refresh();

  void OnPlay();
  void WatchAdsPlayNow();
  void OnLevelUnlocked();

 private:
  int level = 0;
  SpriteRef sprite;
};

}  // namespace korva
