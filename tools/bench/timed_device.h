// Passes everything on to a real device and adds up the time spent there, so that the rest is our own code's.
#pragma once

#include <functional>
#include <map>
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
  // Of the textures that the device holds, counted as they are made and deleted, so that the most within a frame
  // counts too, as a browser counts it.
  std::size_t mostTextureBytes() const { return mostTextureBytes_; }
  // Of pixels sent to the device since the last call, as a texture is made or filled.
  std::size_t TakeSentBytes() { return std::exchange(sentBytes_, 0); }
  // The most since the last call.
  std::size_t TakeRecentMostTextureBytes() { return std::exchange(recentMostTextureBytes_, textureBytes_); }
  // Called as a texture of `size` is made that takes the bytes to a new most, before the engine counts it as there.
  std::function<void(Vec2i size)> onMostTextureBytes;

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    TextureId texture{};
    Time([&] { texture = real_->CreateTexture(size, pixels, repeats); });
    sizes_[texture] = size;
    textureBytes_ += BytesOf(size);
    recentMostTextureBytes_ = std::max(recentMostTextureBytes_, textureBytes_);
    if (textureBytes_ > mostTextureBytes_) {
      mostTextureBytes_ = textureBytes_;
      if (onMostTextureBytes) onMostTextureBytes(size);
    }
    if (pixels) {
      sentBytes_ += BytesOf(size);
      NotePage(size, pixels);
    }
    return texture;
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, Vec2i block, const std::uint8_t* pixels) override {
    Time([&] { real_->UpdateTexture(texture, topLeft, block, pixels); });
    sentBytes_ += BytesOf(block);
    // A page loaded ahead comes in bands of whole rows.
    const Vec2i size = sizes_[texture];
    const int middle = size.y / 2 - topLeft.y;
    if (block.x == size.x && middle >= 0 && middle < block.y) {
      NoteRow(pixels + std::size_t{4} * size.x * middle, size.x);
    }
  }
  void DeleteTexture(TextureId texture) override {
    Time([&] { real_->DeleteTexture(texture); });
    textureBytes_ -= BytesOf(sizes_[texture]);
    sizes_.erase(texture);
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

  static std::size_t BytesOf(Vec2i size) { return std::size_t{4} * size.x * size.y; }

  // A page is known by its middle row.
  void NotePage(Vec2i size, const std::uint8_t* pixels) {
    NoteRow(pixels + std::size_t{4} * size.x * (size.y / 2), size.x);
  }
  void NoteRow(const std::uint8_t* row, int width) {
    if (!pages_.emplace(row, row + std::size_t{4} * width).second) ++pagesLoadedAgain_;
  }

  std::shared_ptr<GraphicsDevice> real_;
  double inDevice_ = 0;
  std::map<TextureId, Vec2i> sizes_;
  std::size_t textureBytes_ = 0, mostTextureBytes_ = 0, recentMostTextureBytes_ = 0, sentBytes_ = 0;
  std::set<std::string> pages_;
  int pagesLoadedAgain_ = 0;
};

}  // namespace korva
