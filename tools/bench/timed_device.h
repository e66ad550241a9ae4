// Passes everything on to a real device and adds up the time spent there, so that the rest is our own code's.
#pragma once

#include <set>

#include "bench/benchmark.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"

namespace korva {

// Returns when the device has drawn all that it was given for the window.
inline void FinishPicture() { Graphics::Device()->ReadPixels(TextureId::None, {1, 1}); }

class TimedDevice final : public GraphicsDevice {
 public:
  explicit TimedDevice(std::shared_ptr<GraphicsDevice> real) : real_(std::move(real)) {}

  // The processor time of `work`, less the device's share.
  template <class Work>
  double OwnMilliseconds(Work&& work) {
    inDevice_ = 0;
    const double total = CpuMilliseconds(work);
    return total - inDevice_;
  }

  int pagesLoaded() const { return static_cast<int>(pages_.size()); }
  int pagesLoadedAgain() const { return pagesLoadedAgain_; }

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    TextureId texture{};
    Time([&] {
      if (pixels) NotePage(size, pixels);
      texture = real_->CreateTexture(size, pixels, repeats);
    });
    return texture;
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, const Bitmap& block) override {
    Time([&] { real_->UpdateTexture(texture, topLeft, block); });
  }
  void DeleteTexture(TextureId texture) override {
    Time([&] { real_->DeleteTexture(texture); });
  }
  void Clear(TextureId target, Vec4 color, std::optional<Rect> area) override {
    Time([&] { real_->Clear(target, color, area); });
  }
  void Draw(const RenderPass& pass) override {
    Time([&] { real_->Draw(pass); });
  }
  void FinishFrame() override {
    Time([&] { real_->FinishFrame(); });
  }
  Bitmap ReadPixels(TextureId target, Vec2i size) override { return real_->ReadPixels(target, size); }
  void Prepare() override {
    Time([&] { real_->Prepare(); });
  }

 private:
  template <class Work>
  void Time(Work&& work) {
    inDevice_ += CpuMilliseconds(work);
  }

  // A page is known by its middle row.
  void NotePage(Vec2i size, const std::uint8_t* pixels) {
    const std::size_t rowBytes = std::size_t{4} * size.x;
    const std::uint8_t* const row = pixels + size.y / 2 * rowBytes;
    if (!pages_.emplace(row, row + rowBytes).second) ++pagesLoadedAgain_;
  }

  std::shared_ptr<GraphicsDevice> real_;
  double inDevice_ = 0;
  std::set<std::string> pages_;
  int pagesLoadedAgain_ = 0;
};

}  // namespace korva
