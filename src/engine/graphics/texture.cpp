#include "engine/graphics/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"

namespace korva {
namespace {

std::size_t bytesInUse = 0;

void Check(const Bitmap& bitmap, Vec2i size) {
  if (bitmap.size != size || bitmap.pixels.size() != std::size_t{4} * size.x * size.y) {
    throw std::invalid_argument("a bitmap does not have the size that it should");
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap) : size_(bitmap.size) { Update({0, 0}, std::move(bitmap)); }

void Texture::Unload() {
  if (id_ != TextureId::None) bytesInUse -= Bytes();
  if (const auto device = std::exchange(device_, {}).lock()) device->DeleteTexture(id_);
  id_ = TextureId::None;
}

void Texture::Replace(Vec2i size, std::function<Bitmap()> load) {
  Unload();
  size_ = size;
  load_ = std::move(load);
  patches_.clear();
}

void Texture::Update(Vec2i corner, Bitmap block) {
  Check(block, block.size);
  if (glm::min(corner, 0) != Vec2i(0) || glm::max(corner + block.size, size_) != size_) {
    throw std::out_of_range("a block lies outside its texture");
  }
  if (!block.pixels.empty()) patches_.push_back({corner, std::move(block)});
}

TextureId Texture::Upload() {
  const auto& device = Graphics::Device();
  if (device_.expired()) {
    Bitmap bitmap;
    if (load_) {
      bitmap = load_();
      Check(bitmap, size_);
    }
    if (id_ == TextureId::None) bytesInUse += Bytes();
    id_ = device->CreateTexture(size_, load_ ? bitmap.pixels.data() : nullptr, repeats);
    device_ = device;
    if (!load_) device->Clear(id_, Vec4(0));
  }
  for (const Patch& patch : patches_) device->UpdateTexture(id_, patch.corner, patch.block);
  patches_.clear();
  return id_;
}

Bitmap Texture::Read() { return Graphics::Device()->ReadPixels(Upload(), size_); }

std::size_t Texture::BytesInUse() { return bytesInUse; }

}  // namespace korva
