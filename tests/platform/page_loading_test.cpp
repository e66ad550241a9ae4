// How atlas pages come to the graphics device where no thread can be had, as in a browser: decoded ahead a slice at
// a step of the main loop, and drawn only whole.
#include <zstd.h>

#include <fstream>

#include "engine/app/workers.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/assets.h"
#include "engine/assets/grey_coverage.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"
#include "engine/scene/screen.h"
#include "platform/offscreen_device.h"
#include "support/app_test.h"
#include "support/folders.h"
#include "support/forwarding_device.h"
#include "support/slow_pictures.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// The atlas of the largest page, which takes the most steps to come: more than 12 MB of pixels.
std::string Largest() {
  const AssetIndex index = AssetIndex::Read(ReadWhole(BakedAssetsFolder() / AssetIndex::kFile));
  const auto pixels = [](const AssetIndex::Page& page) { return page.size.x * page.size.y; };
  const AssetIndex::Page& largest = ranges::max(index.pages, {}, pixels);
  EXPECT_GT(std::size_t{4} * pixels(largest), std::size_t{12} << 20);
  return largest.atlas;
}

// Passes everything on to a real device, and notes how the pixels of the texture of one size reach it: loaded with
// its pixels, or made empty and then filled band by band.
class UploadMeter final : public ForwardingDevice {
 public:
  UploadMeter(std::shared_ptr<GraphicsDevice> real, Vec2i size) : ForwardingDevice(std::move(real)), size_(size) {}

  bool created = false;
  int rowsSent = 0, sends = 0;
  std::size_t largestSend = 0;

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    const TextureId texture = ForwardingDevice::CreateTexture(size, pixels, repeats);
    if (size != size_) return texture;
    created = true;
    page_ = texture;
    if (pixels) Note(size.y, std::size_t{4} * size.x * size.y);
    return texture;
  }
  void UpdateTexture(TextureId texture, Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) override {
    if (texture == page_) Note(size.y, std::size_t{4} * size.x * size.y);
    ForwardingDevice::UpdateTexture(texture, topLeft, size, pixels);
  }

 private:
  void Note(int rows, std::size_t bytes) {
    rowsSent += rows;
    ++sends;
    largestSend = std::max(largestSend, bytes);
  }

  Vec2i size_;
  TextureId page_ = TextureId::None;
};

class PageLoading : public AppTest {
 protected:
  PageLoading() {
    platform.hasThreads = false;
    platform.graphics = MakeOffscreenDevice;
    Relaunch();
    Screen::SetWindowSize({108, 192});
  }

  // The first picture of the atlas's first page, and that page.
  static std::pair<std::string, AssetIndex::Page> PictureOn(const fs::path& folder, std::string_view atlas) {
    const AssetIndex index = AssetIndex::Read(ReadWhole(folder / AssetIndex::kFile));
    const auto page = ranges::find(index.pages, atlas, &AssetIndex::Page::atlas);
    const auto picture =
        ranges::find(index.pictures, static_cast<int>(page - index.pages.begin()), &AssetIndex::Picture::page);
    return {picture->name, *page};
  }

  // The largest page asked for ahead, on a device that counts what it is sent.
  std::shared_ptr<UploadMeter> PrefetchMetered(Vec2i size) {
    auto meter = std::make_shared<UploadMeter>(MakeOffscreenDevice(), size);
    platform.graphics = [meter] { return meter; };
    Relaunch();
    Assets::Open(BakedAssetsFolder(), 1);
    Assets::Prefetch(Largest());
    return meter;
  }

  // The page decoded in one go, as the baker wrote it.
  static TexelBytes Decoded(const fs::path& file, Vec2i size) {
    const std::string packed = ReadWhole(file);
    TexelBytes pixels(std::size_t{4} * size.x * size.y);
    EXPECT_EQ(ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()), pixels.size());
    return pixels;
  }
};

TEST_F(PageLoading, APageLoadedAheadIsDecodedAndUploadedOverManyFramesAndEndsWhole) {
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), Largest());
  const auto meter = PrefetchMetered(page.size);
  int decodingFrames = 0, uploadingFrames = 0;
  for (int frame = 0; frame < 1000 && meter->rowsSent < page.size.y; ++frame) {
    Workers::RunWaiting(std::chrono::seconds(0));  // A step each, whatever the machine's speed.
    Graphics::DrawFrame();                         // Sends a band of what is decoded.
    ++(meter->created ? uploadingFrames : decodingFrames);
  }
  EXPECT_GT(decodingFrames, 5);
  EXPECT_GT(uploadingFrames, 3);
  EXPECT_EQ(meter->rowsSent, page.size.y);
  EXPECT_LE(meter->largestSend, std::size_t{4} << 20);
  const int sends = meter->sends;
  EXPECT_EQ(Assets::Sprite(picture)->texture->Read().pixels,
            Decoded(BakedAssetsFolder() / page.File(false), page.size));
  EXPECT_EQ(meter->sends, sends);  // Nothing was left to send.
}

TEST_F(PageLoading, APageThatIsWantedWhileItIsUploadedAheadIsFinishedAtOnce) {
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), Largest());
  const auto meter = PrefetchMetered(page.size);
  for (int frame = 0; frame < 1000 && meter->sends < 2; ++frame) {
    Workers::RunWaiting(std::chrono::seconds(0));
    Graphics::DrawFrame();
  }
  ASSERT_LT(meter->rowsSent, page.size.y);
  const TextureRef texture = Assets::Sprite(picture)->texture;
  texture->Upload();  // As the first drawing of one of its pictures does.
  EXPECT_EQ(meter->rowsSent, page.size.y);
  EXPECT_EQ(texture->Read().pixels, Decoded(BakedAssetsFolder() / page.File(false), page.size));
  for (int frame = 0; frame < 10; ++frame) Graphics::DrawFrame();
  EXPECT_EQ(meter->rowsSent, page.size.y);  // Uploading ahead has nothing more to do with it.
}

TEST_F(PageLoading, APageThatIsWantedWhileItIsDecodedAheadIsFinishedAtOnce) {
  Assets::Open(BakedAssetsFolder(), 1);
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), Largest());
  Assets::Prefetch(Largest());
  for (int step = 0; step < 3; ++step) Workers::RunWaiting(std::chrono::seconds(0));
  const TextureRef texture = Assets::Sprite(picture)->texture;
  texture->Upload();  // As the first drawing of one of its pictures does.
  EXPECT_EQ(texture->Read().pixels, Decoded(BakedAssetsFolder() / page.File(false), page.size));
}

TEST_F(PageLoading, ADamagedPageIsLoggedAndLeftTransparent) {
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), "ui");
  const std::string whole = ReadWhole(BakedAssetsFolder() / page.File(false));
  const struct {
    const char* damage;
    std::string bytes;
  } cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"with more after it", whole + whole},
      {"not compressed at all", std::string(whole.size(), 'x')},
      {"empty", ""},
  };
  for (const auto& [damage, bytes] : cases) {
    for (const bool isAhead : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", damage, isAhead ? "decoded ahead" : "wanted at once"));
      const TempFolder folder;
      fs::create_directories((folder / page.File(false)).parent_path());
      fs::copy_file(BakedAssetsFolder() / AssetIndex::kFile, folder / AssetIndex::kFile);
      std::ofstream(folder / page.File(false), std::ios::binary) << bytes;
      Assets::Open(folder.path(), 1);
      if (isAhead) {
        Assets::Prefetch("ui");
        for (int step = 0; step < 100; ++step) Workers::RunWaiting(std::chrono::seconds(0));
      }
      const Bitmap pixels = Assets::Sprite(picture)->texture->Read();
      ExpectError("Pictures are missing");
      EXPECT_EQ(pixels.size, page.size);
      EXPECT_EQ(ranges::count(pixels.pixels, 0), std::ssize(pixels.pixels));
    }
  }
}

// A page kept in the browser's form, decoded ahead or at once, its coverage exact or a grey picture: its colour
// premultiplied by the coverage as the bake's texels are, to within a step of rounding, and a grey coverage nearly
// clear or nearly solid taken to be so.
TEST_F(PageLoading, APageInTheBrowsersFormWaitsForItsPicturesOrHasThemDecodedAtOnce) {
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), "ui");
  const TexelBytes baked = Decoded(BakedAssetsFolder() / page.File(false), page.size);
  for (const bool isGreyAlpha : {false, true}) {
    const TempFolder folder;
    SlowPictures::LayOut(folder.path(), page, isGreyAlpha);
    for (const bool isAhead : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", isGreyAlpha ? "grey" : "exact", isAhead ? "decoded ahead" : "wanted at once"));
      const auto pictures = std::make_shared<SlowPictures>(20);
      Assets::Open(folder.path(), 1, pictures);
      if (isAhead) {
        Assets::Prefetch("ui");
        for (int step = 0; step < 100; ++step) Workers::RunWaiting(std::chrono::seconds(0));
      }
      const Bitmap pixels = Assets::Sprite(picture)->texture->Read();
      ASSERT_EQ(pixels.pixels.size(), baked.size());
      int worst = 0, snapped = 0;
      for (std::size_t i = 0; i < baked.size(); i += 4) {
        const std::uint8_t alpha = isGreyAlpha ? SnappedCoverage(baked[i + 3]) : baked[i + 3];
        ASSERT_EQ(pixels.pixels[i + 3], alpha) << "coverage at texel " << i / 4;
        snapped += alpha != baked[i + 3];
        for (int channel = 0; channel < 3; ++channel) {
          const int colour = (baked[i + channel] * 255 + baked[i + 3] / 2) / std::max<int>(1, baked[i + 3]);
          const int expected = baked[i + 3] ? (std::min(255, colour) * alpha + 127) / 255 : 0;
          worst = std::max(worst, std::abs(pixels.pixels[i + channel] - expected));
        }
      }
      EXPECT_LE(worst, 1);
      EXPECT_EQ(snapped > 0, isGreyAlpha);
      EXPECT_EQ(pictures->takenEarly, isAhead ? 0 : isGreyAlpha ? 2 : 1);
      EXPECT_EQ(pictures->open, 0);
    }
  }
}

TEST_F(PageLoading, APictureThatTheBrowserCannotDecodeIsLoggedAndLeftTransparentAndNoJobIsLeftOpen) {
  const auto [picture, page] = PictureOn(BakedAssetsFolder(), "ui");
  for (const bool isGreyAlpha : {false, true}) {
    SCOPED_TRACE(isGreyAlpha ? "grey" : "exact");
    const TempFolder folder;
    SlowPictures::LayOut(folder.path(), page, isGreyAlpha);
    auto pictures = std::make_shared<SlowPictures>(5, true);
    Assets::Open(folder.path(), 1, pictures);
    const Bitmap pixels = Assets::Sprite(picture)->texture->Read();
    ExpectError("Pictures are missing");
    EXPECT_EQ(ranges::count(pixels.pixels, 0), std::ssize(pixels.pixels));
    EXPECT_EQ(pictures->open, 0);

    pictures = std::make_shared<SlowPictures>(1000);
    Assets::Open(folder.path(), 1, pictures);
    Assets::Prefetch("ui");
    for (int step = 0; step < 10; ++step) Workers::RunWaiting(std::chrono::seconds(0));
    EXPECT_EQ(pictures->open, isGreyAlpha ? 2 : 1);
    Assets::Open(folder.path(), 1);  // Nobody wants that page any more.
    EXPECT_EQ(pictures->open, 0);
  }
}

TEST_F(PageLoading, WorkThatNobodyWantsAnyMoreIsDropped) {
  int steps = 0;
  std::optional<Worker> worker(std::in_place, [&] { return ++steps == 100; });
  Workers::RunWaiting(std::chrono::seconds(0));
  EXPECT_FALSE(worker->IsDone());
  worker.reset();
  for (int frame = 0; frame < 10; ++frame) Workers::RunWaiting(std::chrono::seconds(0));
  EXPECT_EQ(steps, 1);

  Worker finished([&] { return ++steps == 5; });
  finished.Finish();
  EXPECT_TRUE(finished.IsDone());
  EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace korva
