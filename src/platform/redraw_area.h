// What a window that keeps its picture from frame to frame must draw again: wherever a quad, its picture or its place
// in the order differs from the frame before. Everywhere else the new frame would put the same pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/graphics_device.h"

namespace korva {

// A quad as the window gets it. Textures are known by their content, so that one drawn again alike counts as the same.
struct WindowQuad {
  DeviceQuad quad;    // As drawn.
  DeviceQuad placed;  // Where the frame put it, which a quad that creeps is drawn short of.
  std::uint64_t picture = 0, mask = 0;
  MaskInteraction masking = MaskInteraction::None;
  Rect viewport;
  // Of its width and height, the share about its middle where its picture is opaque wherever it is sampled and no mask
  // thins it: 1 for all of it, 0 for none.
  float opaqueMiddle = 0;

  // Whether it draws the same, where the same.
  bool operator==(const WindowQuad& other) const;
  // The window's pixels that it may touch, from the lower left corner.
  Rect Bounds() const;
  // The window's pixels that it surely paints over in opaque colour, where its tint is opaque: those with their middles
  // inside its opaque middle, or, where it is turned, inside the upright box that fits in there; none otherwise.
  Rect Covered() const;
};

// Whether the quads between them paint over every pixel of `part` in opaque colour, hiding what was there before.
bool IsCovered(std::span<const WindowQuad> quads, const Rect& part);

// A part of the window to draw, and the first of the frame's quads that shows in it: those before it lie hidden there
// under an opaque one.
struct ShownPart {
  Rect pixels;
  std::size_t firstShown = 0;
  bool operator==(const ShownPart&) const = default;
};

// The parts of `area`, each split where one of the frame's quads hides much of what lies under it: inside that quad,
// from it on, and round it, all of the frame.
std::vector<ShownPart> ShownParts(std::span<const Rect> area, std::span<const WindowQuad> quads);

// A quad that moves on, by less than this many pixels from where the window shows it, is left there: a slow motion, a
// breath or a sway, is drawn a pixel at a time rather than every frame. Once it stops, it is drawn where it is.
constexpr float kCreep = 1;

// Rectangles of whole pixels from the window's lower left corner, none overlapping another, that cover every pixel
// whose picture may have changed; none when nothing did, and the whole window when most of it did. A quad of `now`
// that creeps is given the corners it is shown with.
std::vector<Rect> ChangedArea(std::span<const WindowQuad> before, std::span<WindowQuad> now, Vec2i windowSize);

// Content values: a hash of 64 bits, the same in every build.
std::uint64_t Mixed(std::uint64_t hash, std::span<const std::uint8_t> bytes);
template <class T>
std::uint64_t Mixed(std::uint64_t hash, const T& value) {
  return Mixed(hash, std::span(reinterpret_cast<const std::uint8_t*>(&value), sizeof value));
}

}  // namespace korva
