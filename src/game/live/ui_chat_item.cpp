/*
 * Dresses one chat line with a face, a text and a background, then animates it: in by growing and
 * fading, up by an offset, and out by fading. Fading out ends its life, so whoever keeps a line
 * must expect it to vanish.
 */
#include "game/live/ui_chat_item.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr float kMoveTime = 0.15f, kShowTime = 0.2f, kHideTime = 0.3f;

}  // namespace

void UIChatItem::SetUp(SpriteRef s, std::string_view chat, bool isPlayer) {
  avatar->sprite = std::move(s);
  txtChat->SetText(chat);
  bg->sprite = chatBackgrounds[isPlayer ? 0 : 1];
}

void UIChatItem::MoveUp(float yOffset, Action callback) {
  Tween::MoveLocalY(this, object()->LocalPosition().y + yOffset, kMoveTime)
      .Eased(Ease::easeOutQuad)
      .OnComplete(callback);
}

void UIChatItem::SetActive(bool isActive, Action callback, float delay) {
  if (isActive) GrowFrom(this, 0, kShowTime);
  // The callback runs before the line is destroyed, so it can still reach the line.
  Tween::Alpha(canvas, isActive ? 1 : 0, isActive ? kShowTime : kHideTime).Delay(delay).OnComplete(this, [=, this] {
    callback();
    if (!isActive) Destroy(this);
  });
}

}  // namespace korva
