// Decode an atlas page a slice at a time, so that where the work waits for the main loop, no frame pays for a whole
// page. A page that cannot be read is logged and left transparent: the game can go on without it.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/assets/picture_decoder.h"
#include "engine/graphics/texture.h"

namespace korva {

class PageDecoder {
 public:
  explicit PageDecoder(Vec2i size) : bitmap_{size, {}} {}
  virtual ~PageDecoder() = default;

  // Returns true once the page is whole, or has been given up.
  bool Step();
  // The page is wanted now: from here on no step waits for the machine.
  void Hurry() { isHurried_ = true; }
  // Whether a hurried page could be finished now. One whose machine has nothing to decode from yet can't: it goes on
  // in the background, and whoever wanted it waits.
  virtual bool CanFinishNow() { return true; }
  // Once Step has returned true.
  Bitmap Take() { return std::move(bitmap_); }

 protected:
  virtual bool DecodeSlice() = 0;
  std::size_t Texels() const { return std::size_t(bitmap_.size.x) * bitmap_.size.y; }

  // Of pixels, about as much as a slow machine decodes in a few ms.
  static constexpr std::size_t kSliceBytes = std::size_t{2} << 20;

  Bitmap bitmap_;
  std::atomic<bool> isHurried_ = false;
};

// A page as zstd-compressed premultiplied RGBA.
std::unique_ptr<PageDecoder> DecodePackedPage(std::filesystem::path file, Vec2i size);
// A page as its colour, which `pictures` decode, and its coverage: zstd-compressed bytes, or a grey picture (.avif)
// that `pictures` decode too.
std::unique_ptr<PageDecoder> DecodeColourPage(std::filesystem::path colour, std::filesystem::path alpha, Vec2i size,
                                              std::shared_ptr<PictureDecoder> pictures);

}  // namespace korva
