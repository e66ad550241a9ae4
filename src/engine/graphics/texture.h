// Pixels that can be drawn. A texture is shared and goes with its last user. It reaches the graphics device only when
// it is first drawn, so a game that does not draw never decodes or uploads anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace korva {

class GraphicsDevice;
enum class TextureId : std::uint32_t { None };

// Bytes that a resize leaves as they come rather than clears: a page's texels are written whole after it, and a
// build for small code clears them one at a time, which takes longer than decoding them.
template <class T>
struct LeftAsIs : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = LeftAsIs<U>;
  };
  LeftAsIs() = default;
  template <class U>
  explicit LeftAsIs(const LeftAsIs<U>& /*other*/) noexcept {}
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
};
using TexelBytes = std::vector<std::uint8_t, LeftAsIs<std::uint8_t>>;

// Premultiplied RGBA bytes, the top row first.
struct Bitmap {
  Vec2i size{0};
  TexelBytes pixels;

  static Bitmap Transparent(Vec2i size) { return {size, TexelBytes(std::size_t{4} * size.x * size.y, 0)}; }
};

// The texture coordinates of a whole texture, the right way up.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

class Texture {
 public:
  // `load` is called when the pixels are first needed. Without it the texture starts transparent.
  explicit Texture(Vec2i size, std::function<Bitmap()> load = {}) : size_(size), load_(std::move(load)) {}
  explicit Texture(Bitmap bitmap);
  Texture(const Texture&) = delete;
  ~Texture() { Unload(); }

  // Whether coordinates outside 0..1 wrap round. Counts only before the first drawing.
  bool repeats = false;
  // While its pixels are on their way: it draws as nothing, and each frame that draws it is counted, so that the
  // frame can be covered. `isWanted` tells that it was drawn so.
  bool isAwaited = false, isWanted = false;
  // How many draws of awaited textures there were since the last call.
  static int TakeAwaitedDraws();

  Vec2i size() const { return size_; }
  // What it takes on the device.
  std::size_t Bytes() const { return std::size_t{4} * size_.x * size_.y; }

  // Replaces the block whose top left corner is `corner`, counted from the texture's top left. Needs no device, and
  // may be called while a frame is painted.
  void Update(Vec2i corner, Bitmap block);
  // Starts again as if it were new, for all its users. Not while a frame is painted.
  void Replace(Vec2i size, std::function<Bitmap()> load);
  // What the device holds. Slow.
  Bitmap Read();

  // For the batcher: brings the device's copy up to date.
  TextureId Upload();
  // Moves about `bytes` more of the pixels to the device, a band of whole rows at a time, so that no one frame pays
  // for a large texture. Returns true once the device holds all of it. A texture that is drawn before then is
  // finished at once by Upload, so that nothing is drawn half made.
  bool UploadPart(std::size_t bytes);
  // Of all textures that are on the device.
  static std::size_t BytesInUse();

  bool IsOnDevice() const { return !device_.expired(); }
  // On the device and whole, so that drawing it costs no loading.
  bool IsReady() const { return IsOnDevice() && unsent_.pixels.empty(); }
  // Counts the calls of Upload, so that whoever keeps textures can tell which of them are still drawn.
  std::uint64_t uses() const { return uses_; }
  // Frees the device's copy of a texture whose pixels can be loaded again, so that the next drawing loads it afresh.
  // Returns false, keeping the copy, when that would lose what was drawn or put into it.
  bool LetGo();

 private:
  struct Patch {
    Vec2i corner;
    Bitmap block;
  };

  void Unload();
  void Create(const std::uint8_t* pixels);
  void SendRows(int rows);
  // While awaited: counts the draw, and draws a texel of nothing.
  TextureId DrawNothing();

  Vec2i size_;
  std::function<Bitmap()> load_;
  std::vector<Patch> patches_;
  Bitmap unsent_;  // While the device holds only the rows above `rowsSent_`.
  int rowsSent_ = 0;
  bool isUpdated_ = false;  // Since it was loaded: the load alone can no longer make its pixels.
  std::uint64_t uses_ = 0;
  std::weak_ptr<GraphicsDevice> device_;  // A texture may outlive the run that drew it.
  TextureId id_ = TextureId::None;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace korva
