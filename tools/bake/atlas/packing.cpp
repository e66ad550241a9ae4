#include "bake/atlas/packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace korva {
namespace {

// An atlas is one page if it can be: pictures that lie over each other in turn cost a draw call at each change of page.
constexpr int kLongestSide = 4096;
constexpr int kWidthStep = 64;

// Packs as many of `rects` as fit, and shrinks the page to them.
PackedPage Fill(std::vector<stbrp_rect> rects, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  PackedPage page;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    page.places.push_back({static_cast<size_t>(rect.id), {rect.x, rect.y}});
    page.size = glm::max(page.size, Vec2i(rect.x + rect.w, rect.y + rect.h));
  }
  return page;
}

// Tries each width. The best page takes the most, and of those is the smallest.
PackedPage BestPage(const std::vector<stbrp_rect>& rects, const std::vector<Vec2i>& sizes) {
  const auto merit = [&](const PackedPage& page) {
    int taken = 0;
    for (const auto& place : page.places) taken += sizes[place.item].x * sizes[place.item].y;
    return std::pair(taken, -page.size.x * page.size.y);
  };
  PackedPage best;
  for (int width = kWidthStep; width <= kLongestSide; width += kWidthStep) {
    PackedPage page = Fill(rects, width, kLongestSide);
    if (merit(page) > merit(best)) best = std::move(page);
  }
  const auto first = static_cast<size_t>(rects.front().id);
  return best.places.empty() ? PackedPage{sizes[first], {{first, {0, 0}}}} : best;
}

}  // namespace

std::vector<PackedPage> PackPages(const std::vector<Vec2i>& sizes) {
  std::vector<stbrp_rect> left;
  for (const Vec2i size : sizes) left.push_back({.id = static_cast<int>(left.size()), .w = size.x, .h = size.y});
  std::vector<PackedPage> pages;
  while (!left.empty()) {
    const PackedPage& page = pages.emplace_back(BestPage(left, sizes));
    for (const auto& place : page.places) {
      std::erase_if(left, [&](const stbrp_rect& rect) { return static_cast<size_t>(rect.id) == place.item; });
    }
  }
  return pages;
}

}  // namespace korva
