// A device that passes everything on to a real one and counts the bytes of the textures on it as they are made and
// deleted, so that the most at any moment counts, also within a frame. It notes which atlas pages it held then.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "engine/assets/assets.h"
#include "support/forwarding_device.h"

namespace korva {

class TextureMeter final : public ForwardingDevice {
 public:
  explicit TextureMeter(std::shared_ptr<GraphicsDevice> real) : ForwardingDevice(std::move(real)) {}

  std::size_t bytes() const { return bytes_; }
  std::size_t most() const { return most_; }
  // Counts from now on.
  void ResetMost() { most_ = bytes_; }

  // The sizes of the textures made with all their pixels, as a page is that is drawn before it was loaded ahead: it
  // comes whole, in the frame that draws it. A page loaded ahead comes empty, and then a band of rows a frame.
  std::vector<std::string> madeWhole;

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    const TextureId texture = ForwardingDevice::CreateTexture(size, pixels, repeats);
    bytes_ += sizes_[texture] = std::size_t{4} * size.x * size.y;
    if (pixels) madeWhole.push_back(fmt::format("{} x {}", size.x, size.y));
    if (bytes_ > most_) {
      most_ = bytes_;
      atMost_ = Assets::PagesOnDevice();  // Without the texture being made: the engine has yet to count it as there.
      atMost_.push_back({fmt::format("a {} x {} one being made", size.x, size.y), sizes_[texture]});
    }
    return texture;
  }
  void DeleteTexture(TextureId texture) override {
    bytes_ -= sizes_[texture];
    sizes_.erase(texture);
    ForwardingDevice::DeleteTexture(texture);
  }

  // What it held at the most, for a failure to say.
  std::string AtMost() const {
    std::vector<std::string> pages;
    for (const auto& [name, bytes] : atMost_) pages.push_back(fmt::format("{} {:.1f} MB", name, Megabytes(bytes)));
    return fmt::format("at the most {:.1f} MB: {}", Megabytes(most_), fmt::join(pages, ", "));
  }

 private:
  static double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

  std::size_t bytes_ = 0, most_ = 0;
  std::map<TextureId, std::size_t> sizes_;
  std::vector<Assets::PageOnDevice> atMost_;
};

}  // namespace korva
