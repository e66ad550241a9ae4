// One line of the live chat.
#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace korva {

class CanvasGroup;
class Image;
class Text;

class UIChatItem : public Component {
 public:
  Ref<Image> avatar, bg;
  Ref<Text> txtChat;
  Ref<CanvasGroup> canvas;
  std::array<SpriteRef, 2> chatBackgrounds;  // The player's, a fan's.

  // `chat` is rich text.
  void SetUp(SpriteRef s, std::string_view chat, bool isPlayer);
  void MoveUp(float yOffset, Action callback = {});
  // A line that has faded out is destroyed.
  void SetActive(bool isActive, Action callback = {}, float delay = 0);
};

}  // namespace korva
