#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace korva::Markup {
namespace {

constexpr std::string_view kLess = "&lt;", kAmpersand = "&amp;";

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a whole tag of the form OPENING NUMBER '>', or nothing.
std::optional<std::uint32_t> SkipNumberTag(std::string_view& text, std::string_view opening, int base, int fewestDigits,
                                           int mostDigits) {
  std::string_view rest = text;
  if (!Skip(rest, opening)) return {};
  std::uint32_t number = 0;
  const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), number, base).ptr - rest.data();
  rest.remove_prefix(digits);
  if (digits < fewestDigits || digits > mostDigits || !Skip(rest, ">")) return {};
  text = rest;
  return number;
}

class Parser {
 public:
  explicit Parser(std::vector<Letter>& letters) : letters_(letters) {}

  bool TakeMarkup(std::string_view& text) {
    if (Skip(text, kLess)) {
      Add('<');
    } else if (Skip(text, kAmpersand)) {
      Add('&');
    } else if (Skip(text, "<b>")) {
      ++boldDepth_;
    } else if (Skip(text, "</b>")) {
      boldDepth_ = std::max(boldDepth_ - 1, 0);
    } else if (const auto rgb = SkipNumberTag(text, "<color=#", 16, 6, 6)) {
      colors_.push_back(Color::Hex(*rgb));
    } else if (Skip(text, "</color>")) {
      if (!colors_.empty()) colors_.pop_back();
    } else if (const auto index = SkipNumberTag(text, "<sprite=", 10, 1, 4)) {
      letters_.push_back({.code = Letter::kSprite, .sprite = static_cast<int>(*index)});
    } else {
      return false;
    }
    return true;
  }

  void Add(char32_t code) {
    if (code == '\t') code = ' ';
    if (Utf8::IsControl(code) && code != '\n') return;
    letters_.push_back({code, boldDepth_ > 0});
    if (!colors_.empty()) letters_.back().color = colors_.back();
  }

 private:
  std::vector<Letter>& letters_;
  std::vector<Color> colors_;
  int boldDepth_ = 0;
};

}  // namespace

void Parse(std::string_view text, bool isRich, std::vector<Letter>& letters) {
  letters.clear();
  Parser parser(letters);
  while (!text.empty() && letters.size() < kMostLetters) {
    if (!isRich || !parser.TakeMarkup(text)) parser.Add(Utf8::Take(text));
  }
}

std::string Escape(std::string_view literal) {
  std::string escaped;
  for (const char& byte : literal)
    escaped += byte == '<' ? kLess : byte == '&' ? kAmpersand : std::string_view(&byte, 1);
  return escaped;
}

}  // namespace korva::Markup
