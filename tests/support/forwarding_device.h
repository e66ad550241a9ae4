// A device that passes everything on to a real one, for tests that watch some of what reaches it.
#pragma once

#include <memory>
#include <utility>

#include "engine/graphics/graphics_device.h"

namespace korva {

class ForwardingDevice : public GraphicsDevice {
 public:
  explicit ForwardingDevice(std::shared_ptr<GraphicsDevice> real) : real_(std::move(real)) {}

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    return real_->CreateTexture(size, pixels, repeats);
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) override {
    real_->UpdateTexture(texture, topLeft, size, pixels);
  }
  void DeleteTexture(TextureId texture) override { real_->DeleteTexture(texture); }
  void Clear(TextureId target, Vec4 color, std::optional<Rect> area) override { real_->Clear(target, color, area); }
  void Draw(const RenderPass& pass) override { real_->Draw(pass); }
  void FinishFrame() override { real_->FinishFrame(); }
  Bitmap ReadPixels(TextureId target, Vec2i size) override { return real_->ReadPixels(target, size); }

 private:
  std::shared_ptr<GraphicsDevice> real_;
};

}  // namespace korva
