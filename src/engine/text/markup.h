// Turns a text and its tags into letters that each know their look.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace korva {

struct Letter {
  static constexpr char32_t kSprite = 0xFFFC;

  char32_t code = 0;
  bool isBold = false;
  std::optional<Color> color;
  int sprite = -1;  // The index of an inline sprite, whose code is kSprite.
};

namespace Markup {

// More than a screen can show. What follows is left out, so that no text can stall a frame.
inline constexpr std::size_t kMostLetters = 4096;

// A tab becomes a space, and other control characters but the line break are dropped.
void Parse(std::string_view text, bool isRich, std::vector<Letter>& letters);
std::string Escape(std::string_view literal);

}  // namespace Markup
}  // namespace korva
