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

}  // namespace korva::Utf8
