// Small helpers for display texts, lists and UI pieces.
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/ref.h"

namespace korva {

class Image;
class ScrollView;

namespace Extensions {

// The short text of a counter: 999, 1.5k, 2m, 2.1b. The flag makes no difference.
std::string ToString(int st, bool withFormatForPerThousand = true);

// A space before every capital and digit, the first included: " Mango Sticky Rice".
std::string ToFormattedText(std::string_view identifier);
template <class E>
requires std::is_enum_v<E> std::string ToFormattedText(E value) { return ToFormattedText(EnumName(value)); }

// An enumeration describes its values by declaring `std::string_view Description(E)`; empty means none.
template <class E>
std::string_view ToDescription(E value) {
  if constexpr (requires { Description(value); }) {
    if (!Description(value).empty()) return Description(value);
  }
  return EnumName(value);
}

// Over the whole texture, with the pivot at its centre.
SpriteRef CreateQuickSprite(TextureRef tex);
Vec2 GetSnapToPositionToBringChildIntoView(Ref<ScrollView> instance, ObjectRef child);
void SetNativePivot(Ref<Image> img);

template <class List>
void Shuffle(List& ts) {
  const int count = static_cast<int>(std::size(ts));
  for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[Random::Range(i, count)]);
}

}  // namespace Extensions
}  // namespace korva
