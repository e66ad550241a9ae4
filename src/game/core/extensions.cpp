/*
 * Turns counters and identifiers into display text, and derives pivots and scroll offsets for UI
 * pieces, with no state kept between calls.
 */
#include "game/core/extensions.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/auto_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace korva::Extensions {

std::string ToString(int st, bool) {
  // Widened first, because the absolute value of the lowest int does not fit an int.
  const std::int64_t size = std::abs(std::int64_t{st});
  if (size < 1000) return std::to_string(st);
  const auto [unit, letter] = size < 1'000'000       ? std::pair(1'000, 'k')
                              : size < 1'000'000'000 ? std::pair(1'000'000, 'm')
                                                     : std::pair(1'000'000'000, 'b');
  // 1250 gives (12500 + 500) / 1000 = 13 tenths, shown as 1.3k; the sign is put back afterwards,
  // so -1250 gives -1.3k.
  const std::int64_t tenths = (size * 10 + unit / 2) / unit;  // In whole numbers, so that halves round away from zero.
  const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
  return fmt::format("{}{}{}{}", st < 0 ? "-" : "", tenths / 10, decimal, letter);
}

std::string ToFormattedText(std::string_view identifier) {
  std::string text;
  for (char letter : identifier) {
    if ((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9')) text += ' ';
    text += letter;
  }
  return text;
}

SpriteRef CreateQuickSprite(TextureRef tex) { return MakeSprite(std::move(tex)); }

Vec2 GetSnapToPositionToBringChildIntoView(Ref<ScrollView> instance, ObjectRef child) {
  // Positions read before the rebuild could be those of an outdated layout.
  AutoLayout::ForceRebuild(instance);
  return -(instance->object()->LocalPosition() + child->LocalPosition());
}

void SetNativePivot(Ref<Image> img) {
  // The division turns the sprite's pivot into a fraction of its size: 32 of 64 becomes 0.5.
  // Without a sprite the pivot stays as it is.
  if (img->sprite) img->object()->pivot = img->sprite->pivot / img->sprite->size;
}

}  // namespace korva::Extensions
