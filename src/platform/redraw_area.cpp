#include "platform/redraw_area.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace korva {
namespace {

// The window is marked in cells of this many pixels, and drawn again in at most so many bands of rows, and so many
// parts in all. A band is drawn in parts where at least `kGap` columns of cells between its changes are unchanged.
constexpr int kCell = 32, kMostBands = 4, kMostParts = 8, kGap = 2;
// Beyond this share of the window, drawing all of it costs less than drawing it in parts.
constexpr float kMostShare = 0.7f;

struct Cells {
  Vec2i count;
  std::vector<bool> changed;

  explicit Cells(Vec2i windowSize)
      : count((windowSize + kCell - 1) / kCell), changed(std::size_t(count.x) * std::size_t(count.y)) {}

  void Mark(const Rect& pixels) {
    if (pixels.IsEmpty()) return;
    const Vec2i first = glm::max(Vec2i(pixels.min) / kCell, 0);
    const Vec2i last = glm::min((Vec2i(pixels.max) - 1) / kCell, count - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) changed[y * count.x + x] = true;
    }
  }

  // Each run of rows with a change, as wide as its changes.
  std::vector<glm::ivec4> Bands() const {
    std::vector<glm::ivec4> bands;  // First and last column, first and last row.
    for (int y = 0; y < count.y; ++y) {
      int left = count.x, right = -1;
      for (int x = 0; x < count.x; ++x) {
        if (!changed[y * count.x + x]) continue;
        left = std::min(left, x);
        right = x;
      }
      if (right < 0) continue;
      if (!bands.empty() && bands.back().w == y - 1) {
        glm::ivec4& band = bands.back();
        band = {std::min(band.x, left), std::max(band.y, right), band.z, y};
      } else {
        bands.push_back({left, right, y, y});
      }
    }
    return bands;
  }

  // The band's changes, split where columns of it are unchanged, each part as high as its own changes.
  std::vector<glm::ivec4> Parts(const glm::ivec4& band) const {
    std::vector<glm::ivec4> parts;
    int unchanged = 0;
    for (int x = band.x; x <= band.y; ++x) {
      int low = count.y, high = -1;
      for (int y = band.z; y <= band.w; ++y) {
        if (!changed[y * count.x + x]) continue;
        low = std::min(low, y);
        high = y;
      }
      if (high < 0) {
        ++unchanged;
        continue;
      }
      if (!parts.empty() && unchanged < kGap) {
        glm::ivec4& part = parts.back();
        part = {part.x, x, std::min(part.z, low), std::max(part.w, high)};
      } else {
        parts.push_back({x, x, low, high});
      }
      unchanged = 0;
    }
    return parts;
  }
};

// Joins the two neighbours with the fewest rows between them, until few enough are left.
void Join(std::vector<glm::ivec4>& bands) {
  while (std::ssize(bands) > kMostBands) {
    std::size_t closest = 0;
    for (std::size_t i = 1; i + 1 < bands.size(); ++i) {
      if (bands[i + 1].z - bands[i].w < bands[closest + 1].z - bands[closest].w) closest = i;
    }
    glm::ivec4& band = bands[closest];
    const glm::ivec4& next = bands[closest + 1];
    band = {std::min(band.x, next.x), std::max(band.y, next.y), band.z, next.w};
    bands.erase(bands.begin() + std::ptrdiff_t(closest) + 1);
  }
}

// What is left of `area` outside `hole`, added to `pieces`: at most a piece below it, one above and one to each side.
void Subtract(const Rect& area, const Rect& hole, std::vector<Rect>& pieces) {
  if (!area.Overlaps(hole)) return pieces.push_back(area);
  const float low = std::max(area.min.y, hole.min.y), high = std::min(area.max.y, hole.max.y);
  const Rect around[] = {{area.min, {area.max.x, hole.min.y}},
                         {{area.min.x, hole.max.y}, area.max},
                         {{area.min.x, low}, {hole.min.x, high}},
                         {{hole.max.x, low}, {area.max.x, high}}};
  for (const Rect& piece : around) {
    if (!piece.IsEmpty()) pieces.push_back(piece);
  }
}

// What a quad draws, wherever it is.
std::uint64_t LookOf(const WindowQuad& quad) {
  std::uint64_t hash = Mixed(quad.picture, quad.mask);
  for (const DeviceVertex& corner : quad.quad) hash = Mixed(Mixed(hash, corner.uv), corner.color);
  hash = Mixed(hash, quad.masking);
  return Mixed(hash, quad.viewport);
}

bool LooksAlike(const WindowQuad& a, const WindowQuad& b) {
  for (std::size_t i = 0; i < a.quad.size(); ++i) {
    if (a.quad[i].uv != b.quad[i].uv || a.quad[i].color != b.quad[i].color) return false;
  }
  return a.picture == b.picture && a.mask == b.mask && a.masking == b.masking && a.viewport == b.viewport;
}

bool IsPlacedAlike(const DeviceQuad& a, const DeviceQuad& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position) return false;
  }
  return true;
}

// Whether `now` moved on from where the frame before put it, but by less than `kCreep` from where it was shown.
bool Creeps(const WindowQuad& before, const WindowQuad& now) {
  if (IsPlacedAlike(before.placed, now.placed) || !LooksAlike(before, now)) return false;
  for (std::size_t i = 0; i < now.placed.size(); ++i) {
    const Vec2 offset = glm::abs(now.placed[i].position - before.quad[i].position);
    if (std::max(offset.x, offset.y) >= kCreep) return false;
  }
  return true;
}

}  // namespace

bool WindowQuad::operator==(const WindowQuad& other) const {
  return IsPlacedAlike(quad, other.quad) && LooksAlike(*this, other);
}

Rect WindowQuad::Bounds() const {
  Vec2 low = quad[0].position, high = low;
  for (const DeviceVertex& corner : quad) {
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  const Rect pixels{glm::floor(viewport.min + low), glm::ceil(viewport.min + high)};
  return pixels.Intersection(viewport);
}

Rect WindowQuad::Covered() const {
  if (opaqueMiddle <= 0) return {};
  for (const DeviceVertex& corner : quad) {
    if (corner.color[3] != 255) return {};
  }
  Vec2 middle{0};
  for (const DeviceVertex& corner : quad) middle += corner.position / 4.f;
  std::array<Vec2, 4> inner;
  std::array<float, 4> xs, ys;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const Vec2 corner = quad[i].position;
    inner[i] = opaqueMiddle == 1 ? corner : middle + opaqueMiddle * (corner - middle);
    xs[i] = inner[i].x;
    ys[i] = inner[i].y;
  }
  // Between the two middle values of each axis: the middle itself where it is upright, inside it where it is turned a
  // little, which each corner of the box tells.
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  const Vec2 low{xs[1], ys[1]}, high{xs[2], ys[2]};
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float turn = cross(inner[2] - inner[0], inner[3] - inner[1]);
  if (turn == 0) return {};
  for (const Vec2 boxCorner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
      const Vec2 from = inner[i], to = inner[(i + 1) % inner.size()];
      if (cross(to - from, boxCorner - from) * turn < 0) return {};
    }
  }
  // A pixel is drawn when its middle is inside; one with its middle on the edge is left to either side.
  const Rect pixels{glm::floor(viewport.min + low + 0.5f), glm::ceil(viewport.min + high - 0.5f)};
  const Rect inside = pixels.Intersection(viewport);
  return inside.IsEmpty() ? Rect{} : inside;
}

bool IsCovered(std::span<const WindowQuad> quads, const Rect& part) {
  // Past so many pieces left over, the quads are too scattered to be worth following.
  constexpr std::size_t kMostPieces = 64;
  std::vector<Rect> left{part}, rest;
  for (const WindowQuad& quad : quads) {
    const Rect covered = quad.Covered();
    if (covered.IsEmpty()) continue;
    rest.clear();
    for (const Rect& piece : left) Subtract(piece, covered, rest);
    std::swap(left, rest);
    if (left.empty()) return true;
    if (left.size() > kMostPieces) return false;
  }
  return false;
}

std::vector<ShownPart> ShownParts(std::span<const Rect> area, std::span<const WindowQuad> quads) {
  // Splitting costs a part's draw calls again, worth it where it saves shading so many pixels; and only quads that
  // cover as many are weighed.
  constexpr float kLeastSaved = 256 * 256, kLeastCovered = 128 * 128;
  const auto pixelsOf = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.Size().x * rect.Size().y; };
  std::vector<Rect> bounds, covers;
  bounds.reserve(quads.size());
  covers.reserve(quads.size());
  for (const WindowQuad& quad : quads) {
    bounds.push_back(quad.Bounds());
    covers.push_back(quad.Covered());
  }

  std::vector<ShownPart> parts;
  for (const Rect& part : area) {
    float mostSaved = kLeastSaved;
    std::size_t hider = quads.size();
    Rect hidden;
    for (std::size_t j = 0; j < quads.size(); ++j) {
      const Rect covered = covers[j].Intersection(part);
      if (pixelsOf(covered) < kLeastCovered) continue;
      float saved = 0;
      for (std::size_t i = 0; i < j; ++i) saved += pixelsOf(bounds[i].Intersection(covered));
      if (saved < mostSaved) continue;
      mostSaved = saved;
      hider = j;
      hidden = covered;
    }
    if (hider == quads.size()) {
      parts.push_back({part});
      continue;
    }
    parts.push_back({hidden, hider});
    std::vector<Rect> around;
    Subtract(part, hidden, around);
    for (const Rect& piece : around) parts.push_back({piece});
  }
  return parts;
}

// A quad of the frame before that this frame draws alike, or that creeps, and in the same order among those that stay,
// leaves its pixels as they were. Every other quad, of either frame, marks its place as changed.
std::vector<Rect> ChangedArea(std::span<const WindowQuad> before, std::span<WindowQuad> now, Vec2i windowSize) {
  std::unordered_multimap<std::uint64_t, std::size_t> earlier;
  earlier.reserve(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(LookOf(before[i]), i);
  std::vector<bool> isKept(before.size());

  Cells cells(windowSize);
  std::ptrdiff_t lastKept = -1;
  for (WindowQuad& quad : now) {
    const auto [first, end] = earlier.equal_range(LookOf(quad));
    std::ptrdiff_t match = -1;
    for (auto at = first; at != end; ++at) {
      const auto index = std::ptrdiff_t(at->second);
      if (index <= lastKept || isKept[index] || (match >= 0 && index > match)) continue;
      if (before[index] == quad || Creeps(before[index], quad)) match = index;
    }
    if (match >= 0) {
      isKept[match] = true;
      lastKept = match;
      quad.quad = before[match].quad;
    } else {
      cells.Mark(quad.Bounds());
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!isKept[i]) cells.Mark(before[i].Bounds());
  }

  std::vector<glm::ivec4> bands = cells.Bands();
  Join(bands);
  std::vector<glm::ivec4> parts;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const std::vector<glm::ivec4> split = cells.Parts(bands[i]);
    const std::size_t left = bands.size() - i - 1;
    if (parts.size() + split.size() + left <= kMostParts) {
      parts.insert(parts.end(), split.begin(), split.end());
    } else {
      parts.push_back(bands[i]);
    }
  }
  std::vector<Rect> area;
  float share = 0;
  for (const glm::ivec4& part : parts) {
    const Rect pixels{Vec2(part.x, part.z) * float(kCell), Vec2(part.y + 1, part.w + 1) * float(kCell)};
    area.push_back(pixels.Intersection({{0, 0}, windowSize}));
    share += area.back().Size().x * area.back().Size().y / (float(windowSize.x) * float(windowSize.y));
  }
  if (share > kMostShare) return {{{0, 0}, windowSize}};
  return area;
}

std::uint64_t Mixed(std::uint64_t hash, std::span<const std::uint8_t> bytes) {
  // FNV-1a.
  constexpr std::uint64_t kPrime = 0x100000001b3;
  if (hash == 0) hash = 0xcbf29ce484222325;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * kPrime;
  return hash;
}

}  // namespace korva
