// STARTER
#pragma once

#include "engine/graphics/sprite.h"
#include "game/core/singleton.h"
#include "game/shell/pop_up.h"

namespace korva {

class UIDailyMission : public PopUp {
 public:
  void SetUp(SpriteRef, SpriteRef, SpriteRef, SpriteRef, Action) {}
  void Show() override {}
};

}  // namespace korva
