// Passes everything on to a real device and adds up the time spent there, so that the rest is the engine's own.
#pragma once

#include "bench/benchmark.h"
#include "engine/graphics/graphics_device.h"

namespace korva {

class TimedDevice final : public GraphicsDevice {
 public:
  explicit TimedDevice(std::shared_ptr<GraphicsDevice> real) : real_(std::move(real)) {}

  double milliseconds = 0;  // In clearing and drawing.

  void Clear(TextureId target, Vec4 color, std::optional<Rect> area) override {
    milliseconds += Milliseconds([&] { real_->Clear(target, color, area); });
  }
  void Draw(const RenderPass& pass) override {
    milliseconds += Milliseconds([&] { real_->Draw(pass); });
  }

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    return real_->CreateTexture(size, pixels, repeats);
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, const Bitmap& block) override {
    real_->UpdateTexture(texture, topLeft, block);
  }
  void DeleteTexture(TextureId texture) override { real_->DeleteTexture(texture); }
  Bitmap ReadPixels(TextureId target, Vec2i size) override { return real_->ReadPixels(target, size); }

 private:
  std::shared_ptr<GraphicsDevice> real_;
};

}  // namespace korva
