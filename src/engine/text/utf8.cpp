#include "engine/text/utf8.h"

#include <bit>

namespace korva::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
int LengthOf(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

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

}  // namespace korva::Utf8
