// What the real renderer puts into pixels. The window is 108 x 192, so a world unit is ten pixels.
#include <set>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "platform/offscreen_device.h"
#include "support/app_test.h"
#include "support/folders.h"
#include "support/texture_meter.h"

namespace korva {
namespace {

// Builds small scenes, has the real renderer draw them on an offscreen device and compares single
// pixels with colours worked out by hand. Put places squares in the scene, Shot takes its picture,
// and ExpectPixels looks the picture up in world units. A picture shows the scene as it stands at
// the call, so a test changes something and simply takes another. Graphics::DrawCalls is read
// after the picture that it is about. The PageResidency tests also run the game's clock through
// Play, since pages go by game time, while they come by work on another thread.
constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Bitmap Filled(Vec2i size, const std::function<Color(int x, int y)>& colorAt) {
  Bitmap bitmap{size};
  for (int i = 0; i < size.x * size.y; ++i) {
    const Color c = colorAt(i % size.x, i / size.x);
    for (const float channel : {c.r, c.g, c.b, 1.f}) bitmap.pixels.push_back(std::lround(255 * channel * c.a));
  }
  return bitmap;
}

// 100 pixels square, a world unit.
Sprite Square(const std::function<Color(int x, int y)>& colorAt) {
  // Returned by value, so that a test can alter the size, border or opaque part before sharing it.
  return *MakeSprite(std::make_shared<Texture>(Filled({100, 100}, colorAt)));
}
SpriteRef Shared(Sprite sprite) { return std::make_shared<Sprite>(std::move(sprite)); }
SpriteRef Plain(Color color) {
  return Shared(Square([=](int, int) { return color; }));
}
SpriteRef RedThenGreen() {
  return Shared(Square([](int x, int) { return x < 50 ? kRed : kGreen; }));
}

// Lets a test draw straight through a Painter. The function must be set before the next picture,
// since an empty std::function throws when called.
struct Sketch : Renderer {
  std::function<void(Painter&)> draw;
  void Draw(Painter& painter) override { draw(painter); }
};

struct Probe {
  Vec2 point;  // In world units from the middle of the picture.
  Color premultiplied;
};

// The default argument is evaluated at the call, so a failure names the line of the test and not
// one in here.
void ExpectPixels(const Bitmap& picture, std::vector<Probe> probes,
                  std::source_location where = std::source_location::current()) {
  for (const auto& [point, expected] : probes) {
    // Ten pixels to a unit, with y turned over because rows count downwards. In a window of 108 x
    // 192 the point (3, 3) is the pixel (84, 66). Smaller pictures, such as photos, are measured
    // from their own middle.
    const Vec2i at = Vec2(picture.size) / 2.f + point * Vec2(10, -10);
    const auto* pixel = &picture.pixels.at(4 * (at.y * picture.size.x + at.x));
    const Vec4 actual = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
    // The distance is over the four channels together, so one channel alone may be off by 5 steps
    // of 255, which leaves room for rounding but not for a wrong blend.
    EXPECT_LT(glm::distance(actual, expected.Vector()), 0.02f) << fmt::format(
        "line {}: at {}, {} is {} {} {} {}", where.line(), point.x, point.y, actual.r, actual.g, actual.b, actual.a);
  }
}

class Rendering : public AppTest {
 protected:
  Rendering() {
    Graphics::Open(MakeOffscreenDevice);
    Screen::SetWindowSize({108, 192});
  }

  // The squares are one unit wide, so for them the scale is also the width in units. The position
  // is local to the parent, if there is one.
  static Ref<SpriteRenderer> Put(SpriteRef sprite, Vec2 position, float size, ObjectRef parent = {}) {
    const auto renderer = Make<SpriteRenderer>("Sprite", parent);
    renderer->sprite = std::move(sprite);
    renderer->object()->SetLocalPosition(position);
    renderer->object()->SetScale(size);
    return renderer;
  }
  static Bitmap Shot() { return Graphics::Screenshot(); }

  // Made before the constructor's body runs, so before the device is opened. Tests reach it to
  // change what the main picture shows.
  Ref<Camera> camera = Make<Camera>();
};

TEST_F(Rendering, BlendsTextureTintAndGroupAlpha) {
  Put(Plain(kBlue), {0, 0}, 10);
  Put(Plain(kRed.WithAlpha(0.5f)), {-3, 3}, 2);
  Put(Plain(kWhite), {0, 3}, 2)->color = kGreen.WithAlpha(0.5f);
  // The second group is a child of the first, so their alphas multiply: 0.5 * 0.5 = 0.25 of red
  // over blue gives (0.25, 0, 0.75).
  const auto outer = Make<CanvasGroup>(), inner = Make<CanvasGroup>("Inner", outer);
  outer->alpha = inner->alpha = 0.5f;
  Put(Plain(kRed), {3, 3}, 2, inner);
  // Two ways of not being drawn, tried in the same place: the renderer switched off, and its whole
  // object. Either one failing would turn the blue there red.
  Put(Plain(kRed), {0, -3}, 2)->SetEnabled(false);
  Put(Plain(kRed), {0, -3}, 2)->object()->SetActive(false);
  ExpectPixels(Shot(), {{{-3, 3}, {0.5f, 0, 0.5f}},
                        {{0, 3}, {0, 0.5f, 0.5f}},
                        {{3, 3}, {0.25f, 0, 0.75f}},
                        {{0, -3}, kBlue},
                        {{0, 7}, kBlack}});
}

TEST_F(Rendering, OrdersByCameraThenSortingOrderThenHierarchy) {
  // The squares lie on one middle and shrink towards the front, so each probe further out shows
  // the next one below: half widths of 1, 2, 3 and 4 for blue, green, red and white. White at 4
  // and blue at 6 enclose the canvas at 5, within which the later child covers the earlier.
  const auto canvas = Make<Canvas>();
  canvas->sortingOrder = 5;
  canvas->Fit();
  Put(Plain(kRed), {0, 0}, 6, canvas)->sortingOrder = 99;  // Means nothing under a canvas.
  Put(Plain(kGreen), {0, 0}, 4, canvas);
  Put(Plain(kBlue), {0, 0}, 2)->sortingOrder = 6;
  Put(Plain(kWhite), {0, 0}, 8)->sortingOrder = 4;
  ExpectPixels(Shot(), {{{0, 0}, kBlue}, {{1.5f, 0}, kGreen}, {{2.5f, 0}, kRed}, {{3.5f, 0}, kWhite}});

  // The second camera draws over the first one's picture without wiping it, so green still shows
  // beside the small red square.
  const auto second = Make<Camera>();
  camera->cullingMask = Layers::MaskOf(Layers::kDefault);
  second->cullingMask = Layers::MaskOf(Layers::kUI);
  Put(Plain(kRed), {0, 0}, 1)->object()->layer = Layers::kUI;
  ExpectPixels(Shot(), {{{0, 0}, kRed}, {{1.5f, 0}, kGreen}});
  // Now the second camera goes first, and the main one's blue covers its red square.
  second->depth = -1;
  ExpectPixels(Shot(), {{{0, 0}, kBlue}});
}

TEST_F(Rendering, AGridOfCardsTakesAsManyDrawCallsAsOneCard) {
  const SpriteRef panel = Plain(kRed), food = Plain(kGreen), label = Plain(kBlue);
  for (int i = 0; i < 15; ++i) {
    // Three columns and five rows, with i / 3 in whole numbers. Cards 3 wide stand 3.4 apart and
    // so never overlap, which is what allows a layer to be drawn for the fifteen cards at once.
    // The last card, i = 14, is at (3.4, 6.8), where the probes are.
    const Vec2 at(i % 3 * 3.4f - 3.4f, i / 3 * 3.4f - 6.8f);
    Put(panel, at, 3);
    Put(food, at, 2.2f);
    Put(panel, at, 1.4f);
    Put(label, at, 0.6f);
  }
  ExpectPixels(Shot(), {{{3.4f, 6.8f}, kBlue}, {{3.4f, 7.3f}, kRed}, {{3.4f, 7.7f}, kGreen}, {{3.4f, 8.1f}, kRed}});
  // Sixty sprites with three textures take four calls and not three: the panel is used both under
  // and over the food, and joining those two layers would change the picture.
  EXPECT_EQ(Graphics::DrawCalls(), 4);
}

TEST_F(Rendering, MergingBatchesNeverChangesThePicture) {
  // Translucent, so that the order shows wherever two overlap: red over green gives (0.7, 0.21,
  // 0), and green over red gives (0.21, 0.7, 0).
  const std::array colors{kRed.WithAlpha(0.7f), kGreen.WithAlpha(0.7f), kBlue.WithAlpha(0.7f)};
  const std::array sprites{Plain(colors[0]), Plain(colors[1]), Plain(colors[2])};
  std::vector<Ref<SpriteRenderer>> all;
  for (int i = 0; i < 200; ++i) {
    all.push_back(
        Put(sprites[i % 3], {Random::Range(-6.f, 6.f), Random::Range(-10.f, 10.f)}, Random::Range(0.3f, 2.f)));
    all.back()->object()->SetAngle(Random::Range(0.f, 90.f));
  }
  const Bitmap merged = Shot();
  // Proves that merging did take place; without it the comparison below could pass with nothing
  // merged.
  EXPECT_LT(Graphics::DrawCalls(), 30);

  for (int i = 0; i < 200; ++i) all[i]->sprite = Plain(colors[i % 3]);  // With a texture each, nothing can merge.
  // Compared byte for byte, without the tolerance of ExpectPixels.
  EXPECT_TRUE(Shot().pixels == merged.pixels);
}

TEST_F(Rendering, NestedClipsCutUprightAndTurnedPicturesWithinOneDrawCall) {
  const SpriteRef picture = RedThenGreen();
  // The clips intersect: 4 x 4 and 8 x 2 leave x within 2 and y within 1. The outer one limits the
  // width and the inner one the height, so ignoring either shows at a probe outside.
  const auto outer = Make<RectMask>(), inner = Make<RectMask>("Inner", outer);
  outer->object()->SetSize({4, 4});
  inner->object()->SetSize({8, 2});
  // Ten units wide around x = 1, so the picture reaches past the clip on every side, and its red
  // and green meet at x = 1.
  const ObjectRef clipped = Put(picture, {1, 0}, 10, inner);
  Put(picture, {0, 7}, 2);
  const std::vector<Probe> outside{{{2.2f, 0}, kBlack}, {{-2.2f, 0}, kBlack}, {{0, 1.2f}, kBlack}, {{0.5f, 7}, kGreen}};
  ExpectPixels(Shot(), outside);
  ExpectPixels(Shot(), {{{0.7f, 0.8f}, kRed}, {{1.3f, -0.8f}, kGreen}});

  // Only the picture turns, not the clip. Seen from its middle, (0.7, 0.8) is at (-0.3, 0.8),
  // which 45 degrees bring into the right half, so the two colours change places while the outside
  // stays black.
  clipped->SetAngle(45);
  ExpectPixels(Shot(), outside);
  ExpectPixels(Shot(), {{{0.7f, 0.8f}, kGreen}, {{1.3f, -0.8f}, kRed}});
  // The unclipped picture shares the texture, and neither a clip nor its absence may split the
  // batch.
  EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Rendering, MasksShowInsideOrOutsideTheirShape) {
  const auto mask = Make<SpriteMask>();
  // Opaque in the upper half only. At scale 4 the shape is x from -2 to 2 and y from 0 to 2; its
  // clear lower half counts as outside, as the probes at y = -1 show.
  mask->sprite = Shared(Square([](int, int y) { return y < 50 ? kWhite : kClear; }));
  mask->object()->SetScale(4);
  Put(Plain(kRed), {-3, 0}, 6)->maskInteraction = MaskInteraction::VisibleInsideMask;
  Put(Plain(kGreen), {3, 0}, 6)->maskInteraction = MaskInteraction::VisibleOutsideMask;
  // Has no mask interaction, so it must show whole across the mask's edge.
  Put(Plain(kBlue), {0, 0}, 1);
  ExpectPixels(Shot(), {{{-1, 1}, kRed},
                        {{-1, -1}, kBlack},
                        {{-3, 1}, kBlack},
                        {{1, 1}, kBlack},
                        {{1, -1}, kGreen},
                        {{0, 0.3f}, kBlue},
                        {{0, -0.3f}, kBlue}});
  // With no mask there is no inside: what shows inside vanishes, and what shows outside is whole.
  mask->object()->SetActive(false);
  ExpectPixels(Shot(), {{{-1, 1}, kBlack}, {{1, 1}, kGreen}});
}

TEST_F(Rendering, APhotoHoldsOneLayerUprightAndGoesWithItsLastUser) {
  const auto photographer = Make<Camera>();
  // Switched off, it adds nothing to the screen's picture but can still be asked to Render.
  photographer->SetEnabled(false);
  photographer->backgroundColor = kClear;
  photographer->cullingMask = Layers::MaskOf(9);
  // The complement, so the red square reaches the screen through the photo alone.
  camera->cullingMask = ~photographer->cullingMask;
  Put(Plain(kBlue), {0, 0}, 10);
  Put(Plain(kRed.WithAlpha(0.5f)), {1, 1}, 2)->object()->layer = 9;

  // A cut of 40 x 40 out of a picture of 108 x 192. Its corner is at 54 - 20 = 34 and 96 - 20 =
  // 76, which puts the world's origin in the middle of the photo.
  TextureRef photo = photographer->Render({108, 192}, {34, 76}, {40, 40});
  ExpectPixels(photo->Read(), {{{1, 1}, {0.5f, 0, 0, 0.5f}}, {{1, -1}, kClear}, {{-1, 1}, kClear}});
  // Moved, so that the sprite holds the last reference to the photo. Forty pixels are 0.4 units,
  // and scale 10 shows them at the 4 units they were taken from.
  const auto shown = Put(MakeSprite(std::move(photo)), {0, 0}, 10);
  ExpectPixels(Shot(), {{{1, 1}, {0.5f, 0, 0.5f}}, {{1, -1}, kBlue}});

  const std::size_t bytes = Texture::BytesInUse();
  shown->sprite = nullptr;
  // Clearing the sprite frees the texture at once, at four bytes for a pixel: 6400 in all.
  EXPECT_EQ(Texture::BytesInUse(), bytes - 40 * 40 * 4);
}

TEST_F(Rendering, TexturesLoadWhenFirstSeenAndTakeUpdates) {
  int loads = 0;
  const auto texture = std::make_shared<Texture>(Vec2i(100), [&] {
    ++loads;
    return Filled({100, 100}, [](int, int) { return kRed; });
  });
  // Reaches from 48 to 52, while the window ends at 5.4, so the texture is not needed yet.
  const ObjectRef object = Put(MakeSprite(texture), {50, 0}, 4);
  Shot();
  EXPECT_EQ(loads, 0);
  object->SetLocalPosition(Vec2(0));
  Shot();
  EXPECT_TRUE(texture->LetGo());
  EXPECT_FALSE(texture->IsOnDevice());
  Shot();
  // One load for the first sight and one after it was let go; a picture taken while the texture is
  // on the device loads nothing.
  EXPECT_EQ(loads, 2);
  // Counted in pixels from the top left, so this turns the upper right quarter green.
  texture->Update({50, 0}, Filled({50, 50}, [](int, int) { return kGreen; }));
  ExpectPixels(Shot(), {{{1, 1}, kGreen}, {{1, -1}, kRed}, {{-1, 1}, kRed}});
  EXPECT_EQ(loads, 2);
  // 60 + 50 is past the width of 100. The pictures afterwards show that the refused update left no
  // mark.
  EXPECT_THROW(texture->Update({60, 0}, Bitmap::Transparent({50, 1})), std::out_of_range);
  // Loading again would lose the update; a texture without a load, as a photo, would lose all.
  EXPECT_FALSE(texture->LetGo());
  EXPECT_FALSE(Texture({4, 4}).LetGo());
  ExpectPixels(Shot(), {{{1, 1}, kGreen}, {{1, -1}, kRed}});
}

// After the first picture the device readies the masked drawing and drawing into textures, without a trace.
TEST_F(Rendering, ReadyingTheDeviceAfterTheFirstPictureLeavesItAsItWas) {
  Put(RedThenGreen(), {0, 0}, 10);
  // Reads the window itself, which holds what DrawFrame last put there; Shot would draw a picture
  // of its own.
  const auto window = [] { return Graphics::Device()->ReadPixels(TextureId::None, Screen::WindowSize()).pixels; };
  Graphics::DrawFrame();
  const auto first = window();
  Graphics::DrawFrame();
  EXPECT_EQ(window(), first);
  ExpectPixels(Shot(), {{{-3, 0}, kRed}, {{3, 0}, kGreen}});
}

TEST_F(Rendering, PrefetchedAtlasesAreUploadedOneAtATime) {
  Assets::Open(BakedAssetsFolder(), 0.5f);
  // "ui" is asked for twice, but "splash" must still be the second to come.
  for (const char* atlas : {"ui", "splash", "ui"}) Assets::Prefetch(atlas);
  std::size_t expected = Texture::BytesInUse();
  for (const char* picture : {"ui/panel", "splash/logo"}) {
    // Waits at most about ten seconds, and stops at the first frame that changes the bytes. If
    // both atlases came in that frame, the sum below would be too large.
    for (int frame = 0; frame < 1000 && Texture::BytesInUse() == expected; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // Another thread is decoding.
      Graphics::DrawFrame();
    }
    const Vec2i size = Assets::Sprite(picture)->texture->size();
    expected += std::size_t{4} * size.x * size.y;
    ASSERT_EQ(Texture::BytesInUse(), expected) << picture;
  }
}

// An atlas page that no screen draws leaves the device after a while; it comes back as it was when one draws it again,
// and behind a curtain before the curtain is lifted, while the game waits.
class PageResidency : public Rendering {
 protected:
  // Frames of a quarter of a second, each drawn as the main loop draws it. Returns how many the game stood still in.
  int Play(float seconds) {
    int heldBack = 0;
    // Four frames to a second, so Play(0.25f) is a single one. The step comes before the drawing:
    // what a drawn frame finds missing can hold the game only from the next step on.
    for (int frame = 0; frame < seconds * 4; ++frame) {
      const double before = Time::Now();
      app->Step(0.25f);
      // The same clock is read twice, so a step that the game stood still in leaves exactly the
      // same value, and comparing doubles is sound.
      heldBack += Time::Now() == before;
      Graphics::DrawFrame();
    }
    return heldBack;
  }
  // Plays until the texture is whole on the device, and returns the frames that the game stood still in meanwhile.
  int PlayUntilReady(const Texture& texture) {
    int heldBack = 0;
    // Game time may pass here too, up to a quarter of a second in each round, so whatever is
    // resting goes on resting. The limit keeps a page that does not come from hanging the test.
    for (int frame = 0; frame < 1000 && !texture.IsReady(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // Another thread is decoding.
      heldBack += Play(0.25f);
    }
    EXPECT_TRUE(texture.IsReady());
    return heldBack;
  }

  static SpriteRef OpenPanel() {
    Assets::Open(BakedAssetsFolder(), 0.5f);
    return Assets::Sprite("ui/panel");
  }

  // The order of these three matters: the assets are opened for the panel, page refers into it,
  // and shown draws it. The base class has opened the device by then.
  const SpriteRef panel = OpenPanel();
  const TextureRef& page = panel->texture;
  const Ref<SpriteRenderer> shown = Put(panel, {0, 0}, 1);
};

TEST_F(PageResidency, APageThatNothingDrawsIsLetGoAndComesBackAsItWas) {
  Play(1);
  const Bitmap before = Shot();
  const std::size_t bytes = Texture::BytesInUse();
  shown->object()->SetActive(false);
  // Thirty seconds undrawn are too few and seventy are enough; the tests that need the page gone
  // play 70.
  Play(30);
  EXPECT_TRUE(page->IsOnDevice()) << "let go too soon";
  Play(40);
  EXPECT_FALSE(page->IsOnDevice());
  EXPECT_EQ(Texture::BytesInUse(), bytes - page->Bytes());

  shown->object()->SetActive(true);
  // The page comes back within this very picture, with no frame in between.
  EXPECT_EQ(Shot().pixels, before.pixels);
  Play(30);
  EXPECT_TRUE(page->IsOnDevice()) << "still drawn";
}

// Over the budget, the page that has rested longest goes first; what the screen draws stays, and so does a page that
// was asked for ahead, until it has been drawn and has rested in its turn or its ask has lapsed.
TEST_F(PageResidency, OverTheBudgetThePageUndrawnLongestGoesFirst) {
  const auto ads = Put(Assets::Sprite("ads/cookie"), {-3, 0}, 1), chat = Put(Assets::Sprite("chat/fan_0"), {3, 0}, 1);
  Play(1);
  // Put away three seconds before the other, so ads has rested longest when something must go.
  ads->object()->SetActive(false);
  Play(3);
  chat->object()->SetActive(false);
  Play(3);
  const TextureRef& splash = Assets::Sprite("splash/logo")->texture;
  Assets::Prefetch("splash");
  PlayUntilReady(*splash);
  ASSERT_TRUE(ads->sprite->texture->IsOnDevice() && chat->sprite->texture->IsOnDevice()) << "within the budget";

  // One byte too few, so a single page has to go, and the order decides which.
  Assets::SetTextureBudget(Texture::BytesInUse() - 1);
  Play(0.25f);
  EXPECT_FALSE(ads->sprite->texture->IsOnDevice());
  EXPECT_TRUE(chat->sprite->texture->IsOnDevice()) << "one page was enough";

  // Nothing fits any more, so whatever stays does so for a reason other than room.
  Assets::SetTextureBudget(0);
  Play(3);
  EXPECT_FALSE(chat->sprite->texture->IsOnDevice());
  EXPECT_TRUE(page->IsOnDevice()) << "drawn";
  EXPECT_TRUE(splash->IsOnDevice()) << "asked for";

  // Drawing it once uses up the ask. From then on it is like any other page: kept 1 second after
  // it was last drawn, gone by 4.
  const auto logo = Put(Assets::Sprite("splash/logo"), {0, 3}, 1);
  Play(0.25f);
  logo->object()->SetActive(false);
  Play(1);
  EXPECT_TRUE(splash->IsOnDevice()) << "drawn a moment ago";
  Play(3);
  EXPECT_FALSE(splash->IsOnDevice());
  EXPECT_TRUE(page->IsOnDevice());

  // An ask lapses: a page that was loaded ahead and never drawn goes in its turn, and one that no frame took up in time
  // is not loaded.
  Assets::Prefetch("chat");
  PlayUntilReady(*chat->sprite->texture);
  // Ready but never drawn, the page is still protected after 9 seconds and no longer after 11.
  Play(9);
  EXPECT_TRUE(chat->sprite->texture->IsOnDevice());
  Play(2);
  EXPECT_FALSE(chat->sprite->texture->IsOnDevice());
  Assets::Prefetch("ads");
  // Eleven seconds of steps without a drawn frame: the clock runs, but nothing takes up the ask.
  // When splash has come, ads must have been passed over.
  for (int frame = 0; frame < 11 * 4; ++frame) app->Step(0.25f);
  Assets::Prefetch("splash");
  PlayUntilReady(*splash);
  EXPECT_FALSE(ads->sprite->texture->IsOnDevice());
  EXPECT_TRUE(page->IsOnDevice());
}

TEST_F(PageResidency, RoomIsMadeBeforeAPageThatWasAskedForComes) {
  const auto ads = Put(Assets::Sprite("ads/cookie"), {-3, 0}, 1);
  Play(1);
  ads->object()->SetActive(false);
  Play(3);
  const TextureRef& chat = Assets::Sprite("chat/fan_0")->texture;
  // Room for half the page only, so it cannot come unless ads goes first.
  Assets::SetTextureBudget(Texture::BytesInUse() + chat->Bytes() / 2);
  Assets::Prefetch("chat");
  ASSERT_FALSE(chat->IsOnDevice());
  Play(0.25f);
  EXPECT_FALSE(ads->sprite->texture->IsOnDevice()) << "kept until the page had come";
  PlayUntilReady(*chat);
  EXPECT_TRUE(page->IsOnDevice());
}

// A page that is drawn before anything asked for it comes whole in the frame that draws it; room is made for it all the
// same before it comes, from what has rested, and never from what this frame draws.
TEST_F(PageResidency, RoomIsMadeBeforeAPageThatIsDrawnAtOnceComes) {
  // Takes the place of the fixture's device, and is kept here too so that the test can ask it how
  // much the textures held at most.
  const auto meter = std::make_shared<TextureMeter>(MakeOffscreenDevice());
  Graphics::Open([meter] { return meter; });
  const auto ads = Put(Assets::Sprite("ads/cookie"), {-3, 0}, 1);
  Play(1);
  ads->object()->SetActive(false);
  Play(3);
  const TextureRef& chat = Assets::Sprite("chat/fan_0")->texture;
  const std::size_t room = chat->Bytes() / 2;
  Assets::SetTextureBudget(Texture::BytesInUse() + room);
  meter->ResetMost();
  const std::size_t before = meter->bytes();

  Put(Assets::Sprite("chat/fan_0"), {3, 0}, 1);
  Play(0.25f);
  EXPECT_TRUE(chat->IsOnDevice());
  EXPECT_FALSE(ads->sprite->texture->IsOnDevice());
  // If the page came first, the peak would be its full size above before, which is twice the room.
  EXPECT_LE(meter->most(), before + room) << "came before room was made for it";
  EXPECT_TRUE(page->IsOnDevice()) << "drawn";
}

// So that an outfit on offer, which a popup shows, is there when the popup opens.
TEST_F(PageResidency, ANewSkinHasItsPagesLoadedAheadOfItsFirstDrawing) {
  const RigRef rig = Assets::Rig("character");
  const ObjectRef hidden = Object::Create("Hidden");
  // On an inactive object nothing is drawn, so only setting the skin can have caused the loading.
  hidden->SetActive(false);
  const auto skeleton = hidden->Add<Skeleton>();
  skeleton->rig = rig;
  // A set, since many pictures may share a page. Empty names in the skin stand for no picture and
  // are passed over.
  std::set<TextureRef> pages;
  for (const std::string& picture : rig->skins.at(rig->FindSkin("outfit_3")).pictures) {
    if (!picture.empty()) pages.insert(Assets::Sprite(picture)->texture);
  }
  ASSERT_TRUE(ranges::none_of(pages, &Texture::IsOnDevice));

  skeleton->SetSkin("outfit_3");
  for (const TextureRef& each : pages) PlayUntilReady(*each);
}

TEST_F(PageResidency, ACurtainHoldsTheGameUntilWhatItHidesIsOnTheDevice) {
  const Bitmap before = Shot();
  shown->object()->SetActive(false);
  Play(70);
  ASSERT_FALSE(page->IsOnDevice());

  // Thirty units cover the whole window, and the sorting order puts it in front of the panel.
  const auto curtain = Put(Plain(kBlue), {0, 0}, 30);
  curtain->sortingOrder = 1;
  curtain->isBackdrop = curtain->isCurtain = true;
  shown->object()->SetActive(true);
  // The game learns from a drawn frame what the curtain hides, and Play steps before it draws;
  // this frame comes first so that the first step can already be held.
  Graphics::DrawFrame();
  EXPECT_GT(PlayUntilReady(*page), 0);
  EXPECT_EQ(Play(1), 0) << "held back once all had come";
  // What is asked for ahead while the curtain is down comes before it is lifted, too.
  Assets::Prefetch("splash");
  EXPECT_GT(PlayUntilReady(*Assets::Sprite("splash/logo")->texture), 0);
  EXPECT_EQ(Play(1), 0);

  // A backdrop that is no curtain holds nothing back: what it hid loads when it is drawn.
  curtain->isCurtain = false;
  shown->object()->SetActive(false);
  // Lets the page go once more, so that the panel is missing behind the backdrop when it is
  // switched on.
  Play(70);
  shown->object()->SetActive(true);
  EXPECT_EQ(Play(1), 0);
  curtain->isCurtain = true;
  curtain->object()->SetActive(false);
  EXPECT_EQ(Shot().pixels, before.pixels);
}

TEST_F(Rendering, LaysOutTrimmedSlicedTiledAndFilledSprites) {
  // 120 pixels wide with borders of 40: 10 trimmed away, 30 red, and a green middle.
  Sprite frame = Square([](int x, int y) { return std::min({x, y, 99 - x, 99 - y}) < 30 ? kRed : kGreen; });
  // The sprite counts as 120 pixels although its texture has 100; the opaque part, from 10 to 110,
  // is where the texture lies. At 6 units a pixel is 0.05, so the outer 0.5 is empty: black at
  // 2.8, red from 2.5 to 1.
  frame.size = Vec2(120);
  frame.opaque = {Vec2(10), Vec2(110)};
  frame.border = Vec4(40);
  const Sprite stripes = *RedThenGreen(), blue = *Plain(kBlue);
  const auto filled = [](FillFrom from, float amount) { return SpriteLayout{.fillAmount = amount, .fillFrom = from}; };
  // 0.05 units to a pixel whatever the size, so a border of 40 is 2 units: 0.5 empty and 1.5 red.
  // At 10 wide, red runs from 4.5 to 3.
  const SpriteLayout sliced{DrawMode::Sliced, Vec2(0.05f)};
  // Tiles of 100 * 0.04 = 4 units start at the left edge, -5, and the last is cut at 5. The round
  // fills start at the top: 0.125 is 45 degrees, which takes in (1, 3) but not (3, 1), and 0.625
  // is 225 degrees, past the bottom to the lower right diagonal.
  const struct {
    const Sprite& sprite;
    Vec2 size;
    SpriteLayout layout;
    std::vector<Probe> probes;
  } cases[] = {
      {frame, {6, 6}, {}, {{{2.8f, 0}, kBlack}, {{2.2f, 0}, kRed}, {{0.7f, 0}, kGreen}}},
      {frame, {10, 16}, sliced, {{{4.8f, 0}, kBlack}, {{3.2f, 0}, kRed}, {{2.7f, 5.7f}, kGreen}, {{0, -6.3f}, kRed}}},
      // Half as high as its borders, so they all shrink to half.
      {frame, {10, 2}, sliced, {{{4.5f, 0}, kRed}, {{4.9f, 0}, kBlack}, {{0, 0.5f}, kRed}, {{0, 1.2f}, kBlack}}},
      {stripes, {10, 2}, {DrawMode::Tiled, Vec2(0.04f)}, {{{-2, 0}, kGreen}, {{0, 0}, kRed}, {{4.8f, 0}, kRed}}},
      {stripes, {8, 2}, filled(FillFrom::Left, 0.75f), {{{-0.3f, 0}, kRed}, {{1.8f, 0}, kGreen}, {{2.2f, 0}, kBlack}}},
      {blue, {8, 8}, filled(FillFrom::Top, 0.25f), {{{0, 2.3f}, kBlue}, {{0, 1.7f}, kBlack}}},
      {blue, {8, 8}, filled(FillFrom::Clockwise, 0.125f), {{{1, 3}, kBlue}, {{3, 1}, kBlack}, {{-1, 3}, kBlack}}},
      {blue,
       {8, 8},
       filled(FillFrom::CounterClockwise, 0.625f),
       {{{-3, 1}, kBlue}, {{1, -3}, kBlue}, {{3, -1}, kBlack}}},
  };
  const auto sketch = Make<Sketch>();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Captures the case by reference, so the picture has to be taken within the same round.
    sketch->draw = [&](Painter& p) {
      DrawSprite(p, each.sprite, Rect::Around({0, 0}, each.size), kWhite, each.layout);
    };
    ExpectPixels(Shot(), each.probes);
  }
}

TEST_F(Rendering, MaterialsRepeatAndScrollOnLinesAndMeshes) {
  const auto line = Make<LineRenderer>();
  // The point given twice makes a piece of no length, which must not disturb the line.
  line->positions = {{-4, 5, 0}, {-4, 5, 0}, {4, 5, 0}};
  line->SetWidth(2);
  // A quarter of the picture to a unit of the line, so it repeats every 4 units: red from -4 to
  // -2, green to 0, then red again.
  line->material() = {.sprite = RedThenGreen(), .textureScale = {0.25f, 1}};
  const auto mesh = Make<MeshRenderer>();
  mesh->size = {32, 2};
  mesh->sharedMaterial = line->sharedMaterial;
  ExpectPixels(Shot(), {{{-3, 5.8f}, kRed}, {{-1, 5}, kGreen}, {{1, 5}, kRed}, {{1, 6.3f}, kBlack}, {{1, 0}, kRed}});

  line->material().textureOffset.x = 0.5f;  // Its own instance, so the mesh stays.
  ExpectPixels(Shot(), {{{-3, 5}, kGreen}, {{-1, 5}, kRed}, {{1, 0}, kRed}});
  mesh->sharedMaterial->textureOffset.x = 0.5f;
  ExpectPixels(Shot(), {{{1, 0}, kGreen}});
}

TEST_F(Rendering, ATrailFollowsItsObjectAndRunsOut) {
  const auto trail = Make<TrailRenderer>();
  // The probes put the edge between 0.3 and 0.8 units from the path, so a width of 100 is not 100
  // units.
  trail->startWidth = trail->endWidth = 100;
  trail->startColor = trail->endColor = kRed;
  Wait(1);
  // Moved in one jump, so the point (2, 0) lies on the trail, halfway, and not under the object.
  trail->object()->SetPosition(Vec2(4, 0));
  Step();
  ExpectPixels(Shot(), {{{2, 0.3f}, kRed}, {{2, 0.8f}, kBlack}});
  Wait(trail->time + 0.1f);
  ExpectPixels(Shot(), {{{2, 0}, kBlack}});
}

// One wider than 3:4 shows a 3:4 picture, 14.4 units wide at a camera's usual 19.2 units of height.
TEST_F(Rendering, AWideWindowShowsThePictureInItsMiddle) {
  Screen::SetWindowSize({200, 192});
  // Its lower edge is at y = 0 and it is wider than the window, so it would colour the sides as
  // well if the picture were not cut at 7.2.
  Put(Plain(kRed), {0, 20}, 40);
  const Bitmap shot = Shot();
  ExpectPixels(shot, {{{7, 1}, kRed}, {{-7, -1}, kBlack}});
  // The top left pixel is beside the picture and at the height of the red, so it tells the colour
  // of the sides.
  const Color ground = Color::From(Vec4(shot.pixels[0], shot.pixels[1], shot.pixels[2], 255) / 255.f);
  EXPECT_NE(ground, kRed);
  ExpectPixels(shot, {{{7.4f, 1}, ground}, {{-7.4f, -1}, ground}});
}

}  // namespace
}  // namespace korva
