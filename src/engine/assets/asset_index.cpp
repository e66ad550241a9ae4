#include "engine/assets/asset_index.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr std::string_view kHeading = "korvanest-assets-1";
constexpr int kLargestPageSide = 4096;

[[noreturn]] void Damaged() { throw std::runtime_error("the index is damaged or of another version"); }

// The one list of each entry's fields, for reading and for writing.
template <class Index, class Visit>
void VisitLists(Index& index, Visit&& visit) {
  visit(index.pages, [](auto& p, auto&& fields) { fields(p.atlas, p.number, p.size.x, p.size.y); });
  visit(index.pictures, [](auto& p, auto&& fields) {
    fields(p.name, p.page, p.size.x, p.size.y, p.pivot.x, p.pivot.y, p.border.x, p.border.y, p.border.z, p.border.w,
           p.opaque.min.x, p.opaque.min.y, p.opaque.max.x, p.opaque.max.y, p.uv.min.x, p.uv.min.y, p.uv.max.x,
           p.uv.max.y);
  });
  visit(index.clips, [](auto& c, auto&& fields) { fields(c.name, c.file, c.length); });
}

// Every word is followed by one space or line end.
std::string_view TakeWord(std::string_view& text) {
  const auto length =
      static_cast<std::size_t>(ranges::find_if(text, [](char c) { return c == ' ' || c == '\n'; }) - text.begin());
  if (length == text.size()) Damaged();
  const std::string_view word = text.substr(0, length);
  text.remove_prefix(length + 1);
  return word;
}

void Take(std::string_view& text, std::string& value) { value = TakeWord(text); }

template <class Number>
void Take(std::string_view& text, Number& value) {
  const std::string_view word = TakeWord(text);
  if (from_chars(word.data(), word.data() + word.size(), value).ec != std::errc()) Damaged();
}

}  // namespace

std::string AssetIndex::Page::File(bool half) const {
  return fmt::format("pages/{}-{}.{}.zst", atlas, number, half ? "half" : "full");
}

std::string AssetIndex::Page::ColourFile() const { return fmt::format("pages/{}-{}.colour.avif", atlas, number); }

std::string AssetIndex::Page::AlphaFile() const { return fmt::format("pages/{}-{}.alpha.zst", atlas, number); }

std::string AssetIndex::Page::GreyAlphaFile() const { return fmt::format("pages/{}-{}.alpha.avif", atlas, number); }

AssetIndex AssetIndex::Read(std::string_view text) {
  if (TakeWord(text) != kHeading) Damaged();
  AssetIndex index;
  VisitLists(index, [&](auto& list, auto visitFields) {
    std::size_t count = 0;
    Take(text, count);
    while (list.size() < count) visitFields(list.emplace_back(), [&](auto&... fields) { (Take(text, fields), ...); });
  });
  for (const Page& page : index.pages) {
    if (std::min(page.size.x, page.size.y) < 2 || std::max(page.size.x, page.size.y) > kLargestPageSide) Damaged();
  }
  for (const Picture& picture : index.pictures) {
    if (picture.page < 0 || picture.page >= std::ssize(index.pages)) Damaged();
  }
  return index;
}

std::string AssetIndex::Write() const {
  std::string text = fmt::format("{}\n", kHeading);
  VisitLists(*this, [&](const auto& list, auto visitFields) {
    text += fmt::format("{}\n", list.size());
    for (const auto& entry : list) {
      visitFields(entry, [&](const auto&... fields) { ((text += fmt::format("{} ", fields)), ...); });
      text.back() = '\n';
    }
  });
  return text;
}

void AssetIndex::Append(const AssetIndex& other) {
  for (const Picture& picture : other.pictures) pictures.emplace_back(picture).page += static_cast<int>(pages.size());
  pages.insert(pages.end(), other.pages.begin(), other.pages.end());
  clips.insert(clips.end(), other.clips.begin(), other.clips.end());
}

}  // namespace korva
