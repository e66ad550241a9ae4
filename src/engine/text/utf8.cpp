#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

#include "engine/core/toolchain.h"

namespace korva::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
int LengthOf(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

struct Span {
  char32_t first, last;
};

// The spaces and the default-ignorable characters of Unicode 15, with the blank braille cell, which is drawn empty
// too. Controls are told apart by IsControl.
constexpr Span kInvisible[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

char32_t Take(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kMalformed;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || !IsContinuation(text.front())) return kMalformed;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= 0xD800 && code < 0xE000;
  return LengthOf(code) != length || isSurrogate || code > 0x10FFFF ? kMalformed : code;
}

void Append(std::string& text, char32_t code) {
  const int length = LengthOf(code);
  const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(lead | code >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

void RemoveLast(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

bool IsInvisible(char32_t code) {
  if (IsControl(code)) return true;
  const auto span = ranges::lower_bound(kInvisible, code, {}, &Span::last);
  return span != std::end(kInvisible) && span->first <= code;
}

bool HasVisible(std::string_view text) {
  while (!text.empty()) {
    if (!IsInvisible(Take(text))) return true;
  }
  return false;
}

}  // namespace korva::Utf8
