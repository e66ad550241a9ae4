// Reading and writing UTF-8 that may come from anywhere.
#pragma once

#include <string>
#include <string_view>

namespace korva::Utf8 {

inline constexpr char32_t kMalformed = 0xFFFD;

// Takes the first character off a text that is not empty. A malformed one takes at least a byte.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t code);
void RemoveLast(std::string& text);

inline bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
// Whether a character leaves no mark of its own: a control, a space of any width, or one that is ignored unless it
// changes a neighbour (such as a zero-width space, a joiner, a direction mark or a variation selector).
bool IsInvisible(char32_t code);
// Whether a text has a character that shows. Malformed bytes show, as a replacement mark.
bool HasVisible(std::string_view text);

}  // namespace korva::Utf8
