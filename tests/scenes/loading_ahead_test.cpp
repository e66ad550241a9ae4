// Screens that open with a new scene have their pictures loaded while the scene before it is still shown, so that the
// frame that builds the scene decodes none of them.
#include "engine/assets/asset_index.h"
#include "engine/core/toolchain.h"
#include "engine/core/whole_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"
#include "platform/offscreen_device.h"
#include "playtest/player.h"
#include "support/folders.h"
#include "support/forwarding_device.h"

namespace korva {
namespace {

constexpr float kLongFrame = 0.1f;

// Passes everything on to a real device, and notes how the texture of one size reaches it: made with all its pixels,
// as a page is when it is drawn before it was loaded, or made empty and then filled, as a page loaded ahead is.
class PageMeter final : public ForwardingDevice {
 public:
  explicit PageMeter(Vec2i size) : ForwardingDevice(MakeOffscreenDevice()), size_(size) {}

  bool isMadeWhole = false;
  int rowsSent = 0;

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    const TextureId texture = ForwardingDevice::CreateTexture(size, pixels, repeats);
    if (size != size_) return texture;
    page_ = texture;
    isMadeWhole = pixels != nullptr;
    return texture;
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) override {
    if (texture == page_) rowsSent += size.y;
    ForwardingDevice::UpdateTexture(texture, topLeft, size, pixels);
  }

  bool IsLoadedAhead() const { return page_ != TextureId::None && !isMadeWhole && rowsSent == size_.y; }

 private:
  Vec2i size_;
  TextureId page_ = TextureId::None;
};

// The size of the page that holds a picture, at the half resolution that the playtest's small screen takes.
Vec2i HalfPageOf(std::string_view picture) {
  const AssetIndex index = AssetIndex::Read(ReadWholeFile(BakedAssetsFolder() / AssetIndex::kFile));
  const auto found = ranges::find(index.pictures, picture, &AssetIndex::Picture::name);
  return index.pages.at(found->page).size / 2;
}

TEST(LoadingAhead, TheNewDaysSkyIsLoadedBeforeTheSceneThatOpensOnIt) {
  const auto meter = std::make_shared<PageMeter>(HalfPageOf("daily/sky"));
  // Each frame is drawn, as in a window, so that pages are uploaded ahead a band a frame.
  Playtest game({.graphics = [meter] { return meter; },
                 .aroundFrame =
                     [](const auto& step) {
                       step();
                       Graphics::DrawFrame();
                     }});
  Player(game, kLongFrame).PlayUntil([&] { return game.IsVisible("NewDay/Sky"); });
  EXPECT_TRUE(meter->IsLoadedAhead()) << (meter->isMadeWhole ? "loaded when first drawn" : "not all sent");
}

}  // namespace
}  // namespace korva
