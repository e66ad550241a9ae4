// Assets that arrive while the game runs, as in a browser that downloads them in the background: a screen that would
// show a picture still on its way waits behind the sign, standing still, and opens by itself once the page is on the
// device; an effect waits to be heard, and music starts when it comes.
#include <fstream>

#include "engine/app/workers.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/offscreen_device.h"
#include "support/app_test.h"
#include "support/folders.h"
#include "support/slow_pictures.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr Color kGround = Color::Hex(0xFFD9DE);

// A copy of the baked assets in which `onTheirWay` are listed as arriving and are not there yet.
class ArrivingAssets : public AppTest {
 protected:
  ArrivingAssets() {
    platform.hasThreads = false;
    platform.graphics = MakeOffscreenDevice;
    Relaunch();
    Screen::SetWindowSize({108, 192});
    fs::copy(BakedAssetsFolder(), folder.path(), fs::copy_options::recursive);
  }

  void Open(const std::vector<std::string>& onTheirWay, std::shared_ptr<PictureDecoder> pictures = nullptr) {
    std::ofstream list(folder / Assets::kArrivingFile);
    for (const std::string& file : onTheirWay) {
      fs::rename(folder / file, folder / (file + ".later"));
      list << file << '\n';
    }
    list.close();
    Assets::Open(folder.path(), 1, std::move(pictures));
  }

  void Arrive(const std::string& file) {
    fs::rename(folder / (file + ".later"), folder / file);
    Assets::Arrive(file);
  }

  // Steps and draws frames, as the main loop does, until the frame is no longer covered.
  int FramesCovered(int most = 600) {
    int covered = 0;
    for (; covered < most; ++covered) {
      Workers::RunWaiting(std::chrono::seconds(0));
      Step();
      Graphics::DrawFrame();
      if (!Graphics::IsCovered()) break;
    }
    return covered;
  }

  // The first page of `atlas`, and the name of its first picture.
  std::pair<AssetIndex::Page, std::string> PageOf(std::string_view atlas) const {
    std::ifstream stream(folder / AssetIndex::kFile);
    const AssetIndex index = AssetIndex::Read(std::string(std::istreambuf_iterator<char>(stream), {}));
    const auto page = ranges::find(index.pages, atlas, &AssetIndex::Page::atlas);
    const auto picture =
        ranges::find(index.pictures, static_cast<int>(page - index.pages.begin()), &AssetIndex::Picture::page);
    return {*page, picture->name};
  }

  // The file of the first page of `atlas`, and the name of its first picture.
  std::pair<std::string, std::string> PictureOn(std::string_view atlas) const {
    const auto [page, name] = PageOf(atlas);
    return {page.File(false), name};
  }

  const TempFolder folder;
};

TEST_F(ArrivingAssets, AScreenWithAPictureOnItsWayWaitsBehindTheSignAndOpensOnceItIsOnTheDevice) {
  const auto [page, name] = PictureOn("kitchen");
  Open({page});
  Graphics::SetWaitingSign({kGround, {}});
  Make<Camera>();
  const auto picture = Make<SpriteRenderer>("Kitchen");
  picture->sprite = Assets::Sprite(name);
  // Asked for ahead while it is on its way, as a scene's load does: nothing is read, and nothing is logged.
  Assets::Prefetch("kitchen");

  EXPECT_EQ(FramesCovered(30), 30);
  const double stoodAt = Time::Now();
  Step(10);
  EXPECT_EQ(Time::Now(), stoodAt) << "the game went on behind the sign";
  const Bitmap covered = Graphics::Screenshot();
  const std::vector<std::uint8_t> ground{0xFF, 0xD9, 0xDE, 0xFF};
  EXPECT_EQ(std::vector(covered.pixels.begin(), covered.pixels.begin() + 4), ground);
  EXPECT_EQ(std::vector(covered.pixels.end() - 4, covered.pixels.end()), ground);

  Arrive(page);
  const int waited = FramesCovered();
  EXPECT_GT(waited, 1) << "a whole page went to the device in one frame";
  EXPECT_LT(waited, 600);
  EXPECT_FALSE(Graphics::IsCovered());
  EXPECT_FALSE(picture->sprite->texture->isAwaited);
  Step();
  EXPECT_GT(Time::Now(), stoodAt);
}

TEST_F(ArrivingAssets, TapsMadeBehindTheSignAreDroppedNotHandedOutWhenTheScreenOpens) {
  const auto [page, name] = PictureOn("kitchen");
  Open({page});
  const auto camera = Make<Camera>();
  const auto canvas = Make<Canvas>("Canvas");
  canvas->camera = camera;
  const auto button = Make<Image>("Buy", ObjectRef(canvas));
  button->sprite = Assets::Sprite(name);
  button->raycastTarget = true;
  button->object()->sizeDelta = Screen::Size();
  const auto events = button->object()->Add<PointerEvents>();
  std::string heard;
  for (auto [event, what] : {std::pair{&events->onDown, "down "}, {&events->onClick, "click "}}) {
    event->Add(events, [&heard, what](const PointerEvent&) { heard += what; });
  }
  const Vec2 middle = Screen::Size() / 2.f;

  ASSERT_EQ(FramesCovered(3), 3);
  // A tap within a frame, a tap over several, and a press still held as the screen opens.
  Input::QueueDown(middle);
  Input::QueueUp();
  FramesCovered(2);
  Input::QueueDown(middle);
  FramesCovered(2);
  Input::QueueUp();
  FramesCovered(2);
  Input::QueueDown(middle);
  FramesCovered(2);
  Arrive(page);
  ASSERT_LT(FramesCovered(), 600);
  Input::QueueUp();
  Step(3);
  EXPECT_EQ(heard, "") << "a tap on the sign reached the screen behind it";

  Input::QueueDown(middle);
  Input::QueueUp();
  Step(2);
  EXPECT_EQ(heard, "down click ") << "the open screen took no tap";
}

// A page in the browser's form comes as two files: it stays covered until both have come, and each picture is readied
// for decoding at once as soon as it is there.
TEST_F(ArrivingAssets, APageInTheBrowsersFormHasComeOnceItsColourAndItsCoverageHave) {
  const auto [page, name] = PageOf("kitchen");
  for (const bool isGreyAlpha : {false, true}) {
    SCOPED_TRACE(isGreyAlpha ? "grey" : "exact");
    Relaunch();
    Screen::SetWindowSize({108, 192});
    SlowPictures::LayOut(folder.path(), page, isGreyAlpha);
    const std::string alpha = isGreyAlpha ? page.GreyAlphaFile() : page.AlphaFile();
    const auto pictures = std::make_shared<SlowPictures>(3);
    Open({page.ColourFile(), alpha}, pictures);
    Graphics::SetWaitingSign({kGround, {}});
    Make<Camera>();
    Make<SpriteRenderer>("Kitchen")->sprite = Assets::Sprite(name);

    EXPECT_EQ(FramesCovered(10), 10);
    Arrive(page.ColourFile());
    EXPECT_EQ(pictures->prepared, std::vector{folder / page.ColourFile()});
    EXPECT_EQ(FramesCovered(10), 10) << "the page was read before its coverage came";
    Arrive(alpha);
    EXPECT_EQ(pictures->prepared.size(), isGreyAlpha ? 2u : 1u);
    EXPECT_LT(FramesCovered(), 600);
    EXPECT_FALSE(Graphics::IsCovered());
    EXPECT_EQ(pictures->takenEarly, 0);
    EXPECT_EQ(pictures->open, 0);
  }
}

// A page in the browser's form that is drawn before the machine can decode it is covered until it can, and then
// drawn whole: never left clear.
TEST_F(ArrivingAssets, APageDrawnBeforeTheMachineCanDecodeItWaitsBehindTheSign) {
  const auto [page, name] = PageOf("kitchen");
  const auto pictures = std::make_shared<SlowPictures>(20);
  pictures->isImageLoaded = false;
  Open({}, pictures);
  Graphics::SetWaitingSign({kGround, {}});
  Make<Camera>();
  const auto picture = Make<SpriteRenderer>("Kitchen");
  picture->sprite = Assets::Sprite(name);

  const int waited = FramesCovered();
  EXPECT_GT(waited, 0) << "the page was drawn before it could be decoded";
  EXPECT_LT(waited, 600);
  EXPECT_FALSE(picture->sprite->texture->isAwaited);
  EXPECT_EQ(pictures->takenEarly, 0);
  EXPECT_EQ(pictures->open, 0);
  const Bitmap shown = Graphics::Screenshot();
  EXPECT_TRUE(ranges::any_of(shown.pixels, [](std::uint8_t channel) { return channel != 0 && channel != 0xFF; }))
      << "the page was drawn clear";
}

TEST_F(ArrivingAssets, AnEffectOnItsWayHoldsTheGameUntilItCanBeHeardAndMusicStartsWhenItComes) {
  Open({"clips/pop.oga", "clips/music_1.ogg"});
  const auto effect = Make<AudioSource>("Effect");
  effect->clip = Assets::Clip("pop");
  const auto music = Make<AudioSource>("Music");
  music->clip = Assets::Clip("music_1");
  music->loop = true;

  music->Play();
  EXPECT_FALSE(Assets::IsHolding()) << "music held the game";
  effect->Play();
  EXPECT_TRUE(Assets::IsHolding());
  EXPECT_EQ(FramesCovered(5), 5);
  Arrive("clips/pop.oga");
  EXPECT_FALSE(Assets::IsHolding());
  EXPECT_LT(FramesCovered(), 2);
  EXPECT_TRUE(effect->IsPlaying());
  Step(30);
  EXPECT_EQ(music->Position(), 0) << "music ran before it came";
  Arrive("clips/music_1.ogg");
  Step(30);
  EXPECT_GT(music->Position(), 0);
}

}  // namespace
}  // namespace korva
