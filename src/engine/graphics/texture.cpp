/*
 * Keeps a texture's copy on the graphics device in step with its pixels. Update only queues
 * blocks; Upload makes the copy if there is none, finishes the rows that UploadPart has left, and
 * then lays the queued blocks over them. The copy counts as present while the weak `device_` is
 * alive, so once that device is gone the next Upload makes a new one.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"

namespace korva {
namespace {

std::size_t bytesInUse = 0;
int awaitedDraws = 0;
// What an awaited texture draws with meanwhile: a texel of nothing.
PerRun<std::unique_ptr<Texture>> nothing;

void Check(const Bitmap& bitmap, Vec2i size) {
  if (bitmap.size != size || bitmap.pixels.size() != std::size_t{4} * size.x * size.y) {
    throw std::invalid_argument("a bitmap does not have the size that it should");
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap) : size_(bitmap.size) { Update({0, 0}, std::move(bitmap)); }

// Must run before `size_` changes, since Bytes() has to take off what Create added.
void Texture::Unload() {
  if (id_ != TextureId::None) bytesInUse -= Bytes();
  if (const auto device = std::exchange(device_, {}).lock()) device->DeleteTexture(id_);
  id_ = TextureId::None;
  unsent_ = {};
}

bool Texture::LetGo() {
  // What Update has put in, sent or still queued, cannot come back from `load_`.
  if (!load_ || isUpdated_ || !patches_.empty()) return false;
  Unload();
  return true;
}

void Texture::Replace(Vec2i size, std::function<Bitmap()> load) {
  Unload();
  size_ = size;
  load_ = std::move(load);
  patches_.clear();
  isUpdated_ = false;
}

void Texture::Update(Vec2i corner, Bitmap block) {
  Check(block, block.size);
  if (glm::min(corner, 0) != Vec2i(0) || glm::max(corner + block.size, size_) != size_) {
    throw std::out_of_range("a block lies outside its texture");
  }
  if (!block.pixels.empty()) patches_.push_back({corner, std::move(block)});
}

void Texture::Create(const std::uint8_t* pixels) {
  const auto& device = Graphics::Device();
  // An id left from a device that is gone is still in the count, so its bytes are not added twice.
  if (id_ == TextureId::None) bytesInUse += Bytes();
  id_ = device->CreateTexture(size_, pixels, repeats);
  device_ = device;
  unsent_ = {};
  if (!load_) device->Clear(id_, Vec4(0));
}

void Texture::SendRows(int rows) {
  const std::size_t rowBytes = std::size_t{4} * size_.x;
  Graphics::Device()->UpdateTexture(id_, {0, rowsSent_}, {size_.x, rows}, unsent_.pixels.data() + rowBytes * rowsSent_);
  rowsSent_ += rows;
  if (rowsSent_ == size_.y) unsent_ = {};
}

TextureId Texture::Upload() {
  ++uses_;
  if (isAwaited) return DrawNothing();
  if (device_.expired()) {
    Bitmap bitmap;
    if (load_) {
      bitmap = load_();
      if (bitmap.pixels.empty()) {  // Not to be had yet: awaited until its pixels come.
        isAwaited = true;
        return DrawNothing();
      }
      Check(bitmap, size_);
    }
    Create(load_ ? bitmap.pixels.data() : nullptr);
  } else if (!unsent_.pixels.empty()) {
    SendRows(size_.y - rowsSent_);
  }
  const auto& device = Graphics::Device();
  // In the order of the calls, so that a later block wins where two overlap.
  for (const Patch& patch : patches_)
    device->UpdateTexture(id_, patch.corner, patch.block.size, patch.block.pixels.data());
  // Noted before the queue is emptied, because LetGo depends on it.
  isUpdated_ |= !patches_.empty();
  patches_.clear();
  return id_;
}

bool Texture::UploadPart(std::size_t bytes) {
  // Queued blocks do not count here; they wait for Upload.
  if (!device_.expired() && unsent_.pixels.empty()) return true;
  if (device_.expired()) {
    if (!load_) {
      Upload();
      return true;
    }
    Bitmap bitmap = load_();
    if (bitmap.pixels.empty()) return false;  // Not to be had yet: asked again in a later call.
    Check(bitmap, size_);
    Create(nullptr);  // Room alone, which is cheap; the rows follow in the next calls.
    // Has to follow Create, which empties `unsent_`.
    unsent_ = std::move(bitmap);
    rowsSent_ = 0;
    return false;
  }
  const std::size_t rowBytes = std::size_t{4} * size_.x;
  // At least one row, so that a small budget still makes progress. A row of 1024 texels takes 4096
  // bytes, so 65536 bytes move 16 rows.
  SendRows(std::clamp(static_cast<int>(bytes / rowBytes), 1, size_.y - rowsSent_));
  return unsent_.pixels.empty();
}

Bitmap Texture::Read() { return Graphics::Device()->ReadPixels(Upload(), size_); }

std::size_t Texture::BytesInUse() { return bytesInUse; }

TextureId Texture::DrawNothing() {
  isWanted = true;
  ++awaitedDraws;
  // It has no loader, so its own Upload makes a clear texel and does not come back here.
  if (!*nothing) *nothing = std::make_unique<Texture>(Vec2i(1));
  return (*nothing)->Upload();
}

int Texture::TakeAwaitedDraws() { return std::exchange(awaitedDraws, 0); }

}  // namespace korva
