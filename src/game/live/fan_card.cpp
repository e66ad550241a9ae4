/*
 * Dresses a fan card with a coloured, escaped name and a random face, and springs its content to
 * local height zero.
 */
#include "game/live/fan_card.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"

namespace korva {

std::string FanCard::FanName(std::string_view name) {
  return fmt::format("<color={}>{}</color>", Constants::Color::SubjectName, Text::Escape(name));
}

void FanCard::ShowRandomFan() {
  requestIcon->sprite = Random::Pick(fanAvatarSprites);
  requestIcon->SetNativeSize();
}

Tween FanCard::SpringIn(float fromY, float duration) {
  // A spring still running from an earlier show would pull at the same position.
  Tween::Cancel(content);
  content->SetLocalPosition(Vec2(0, fromY));
  return Tween::MoveLocalY(content, 0, duration).Eased(Ease::easeOutElastic);
}

}  // namespace korva
