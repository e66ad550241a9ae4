// A window that keeps its picture from frame to frame is drawn again only where the picture changes, and always
// shows what a whole new drawing would.
#include <GLES3/gl3.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect_mask.h"
#include "platform/gl_device.h"
#include "platform/redraw_area.h"
#include "platform/window.h"
#include "support/app_test.h"

namespace korva {
namespace {

constexpr Vec2i kSize{108, 192};

SpriteRef Plain(Color color) {
  Bitmap bitmap{{8, 8}};
  for (int i = 0; i < 64; ++i) {
    for (const float channel : {color.r, color.g, color.b, 1.f})
      bitmap.pixels.push_back(std::lround(255 * channel * color.a));
  }
  return MakeSprite(std::make_shared<Texture>(std::move(bitmap)));
}

class KeptWindow : public AppTest {
 protected:
  explicit KeptWindow(Vec2i size = kSize) : size_(size), window_({.size = size, .isOffscreen = true}) {
    Graphics::Open([this] { return device; });
    Screen::SetWindowSize(size);
    Make<Camera>()->backgroundColor = {0.2f, 0.1f, 0.3f};
  }

  static Ref<SpriteRenderer> Put(Color color, Vec2 position, float size, ObjectRef parent = {}) {
    const auto renderer = Make<SpriteRenderer>("Sprite", parent);
    renderer->sprite = Plain(color);
    renderer->object()->SetLocalPosition(position);
    renderer->object()->SetScale(size * 12.5f);
    return renderer;
  }

  Bitmap Frame() {
    Step();
    Graphics::DrawFrame();
    return device->ReadPixels(TextureId::None, size_);
  }

  static bool IsSame(const Bitmap& shown, const Bitmap& whole) {
    if (shown.size != whole.size) return false;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
      if (std::abs(shown.pixels[i] - whole.pixels[i]) > 1) return false;
    }
    return true;
  }
  static void ExpectSame(const Bitmap& shown, const Bitmap& whole, int frame) {
    EXPECT_TRUE(IsSame(shown, whole)) << "frame " << frame;
  }

  Vec2i size_;
  Window window_;
  std::shared_ptr<GraphicsDevice> device = MakeGlDevice(true);
};

// Large enough for an opaque picture to hide enough to be drawn apart.
class LargeKeptWindow : public KeptWindow {
 protected:
  LargeKeptWindow() : KeptWindow({540, 960}) {}
};

TEST_F(KeptWindow, ShowsWhatAWholeDrawingWouldAsThingsMoveTurnHideAndReorder) {
  Put(Color{0.9f, 0.9f, 0.8f}, {0, 0}, 6);
  const auto walker = Put(Color{1, 0, 0, 0.6f}, {-3, -6}, 2);
  const auto still = Put(Color{0, 0, 1}, {2, 6}, 3);
  const auto clip = Make<RectMask>();
  clip->object()->SetSize({4, 4});
  clip->object()->SetLocalPosition({-2, 3});
  const auto clipped = Put(Color{0, 1, 0}, {0, 0}, 3, clip->object());

  for (int frame = 0; frame < 8; ++frame) {
    walker->object()->SetLocalPosition({-3 + frame, -6 + frame * 1.5f});
    clipped->object()->SetAngle(frame * 20.f);
    if (frame == 3) still->object()->SetActive(false);
    if (frame == 5) still->object()->SetActive(true);
    if (frame == 6) walker->sortingOrder = -1;  // Now under the ground.
    if (frame == 7) clip->object()->SetLocalPosition({1, -2});
    const Bitmap shown = Frame();
    ExpectSame(shown, Graphics::Screenshot(), frame);
  }
  const Bitmap unchanged = Frame();
  ExpectSame(unchanged, Graphics::Screenshot(), 8);
}

TEST_F(KeptWindow, ShowsWhatCreepsALittleBehindAndWhereItStops) {
  Put(Color{0.9f, 0.9f, 0.8f}, {0, 0}, 6);
  // Shaded across, so that every step of it shows.
  Bitmap shaded{{8, 8}};
  for (int i = 0; i < 64; ++i) shaded.pixels.insert(shaded.pixels.end(), {std::uint8_t(30 * (i % 8)), 0, 90, 255});
  const auto creeper = Put(Color{}, {1, -1}, 2);
  creeper->sprite = MakeSprite(std::make_shared<Texture>(std::move(shaded)));
  // Beside it, a square that looks the same in each of its two pictures, drawn again each frame in a part of the
  // window that holds some of the creeper but not all.
  const auto blinker = Put(Color{0, 0, 1}, {-0.5f, -1.2f}, 0.4f);
  const SpriteRef looks[] = {Plain(Color{0, 0, 1}), Plain(Color{0, 0, 1})};

  constexpr float kStep = 0.12f;  // Pixels a frame.
  const auto mostBehind = std::ptrdiff_t(kCreep / kStep);
  std::vector<Bitmap> wholes;
  int behind = 0;
  for (int frame = 0; frame < 12; ++frame) {
    creeper->object()->SetLocalPosition({1 + frame * kStep / 10, -1 - frame * 0.004f});
    blinker->sprite = looks[frame % 2];
    const Bitmap shown = Frame();
    wholes.push_back(Graphics::Screenshot());
    // Where it was put this frame or a few frames before, less than the creep back.
    const auto recent = wholes.rbegin() + std::min(mostBehind + 1, std::ssize(wholes));
    const auto drawn = std::find_if(wholes.rbegin(), recent, [&](const Bitmap& whole) { return IsSame(shown, whole); });
    EXPECT_NE(drawn, recent) << "frame " << frame;
    behind += drawn != wholes.rbegin();
  }
  EXPECT_GT(behind, 6);
  ExpectSame(Frame(), Graphics::Screenshot(), 12);
}

TEST_F(LargeKeptWindow, ShowsWhatAWholeDrawingWouldUnderAndOverAnOpaquePanel) {
  const auto under = Put(Color{1, 0, 0, 0.6f}, {-3, -3}, 6);
  Put(Color{0.3f, 0.8f, 0.4f}, {0, 0}, 10)->sortingOrder = 1;  // The panel, hiding much of the window.
  const auto over = Put(Color{0, 0, 1, 0.5f}, {3, 3}, 2);
  over->sortingOrder = 2;
  for (int frame = 0; frame < 8; ++frame) {
    under->object()->SetLocalPosition({-3 + frame * 0.7f, -3 + frame * 1.6f});
    over->object()->SetLocalPosition({3 - frame, 3 - frame * 0.9f});
    if (frame == 5) under->sortingOrder = 3;  // Now over the panel.
    const Bitmap shown = Frame();
    ExpectSame(shown, Graphics::Screenshot(), frame);
  }
}

TEST_F(LargeKeptWindow, ShowsWhatAWholeDrawingWouldUnderAndOverATurnedRoundPanel) {
  Put(Color{0.9f, 0.9f, 0.8f}, {0, 0}, 20);  // All over the window.
  const auto under = Put(Color{1, 0, 0, 0.6f}, {-2, -2}, 6);
  // A round panel, opaque only in the middle, its edge smoothed and clear of the picture's edge: what lies under its
  // clear corners shows.
  Bitmap round{{64, 64}};
  for (int i = 0; i < 64 * 64; ++i) {
    const float alpha = std::clamp((30 - glm::length(Vec2(i % 64, i / 64) + 0.5f - 32.f)) / 3, 0.f, 1.f);
    for (const float channel : {60.f, 160.f, 90.f, 255.f}) round.pixels.push_back(std::lround(channel * alpha));
  }
  const auto panel = Put(Color{}, {0, 0}, 1);
  panel->sprite = MakeSprite(std::make_shared<Texture>(std::move(round)));
  panel->object()->SetScale(10 / 0.64f);  // 10 across.
  panel->sortingOrder = 1;
  const auto over = Put(Color{0, 0, 1, 0.5f}, {3, 3}, 2);
  over->sortingOrder = 2;
  for (int frame = 0; frame < 8; ++frame) {
    under->object()->SetLocalPosition({-2 + frame * 0.7f, -2 + frame * 0.5f});
    over->object()->SetLocalPosition({3 - frame, 3 - frame * 0.9f});
    panel->object()->SetAngle(8.f + 3.f * frame);
    if (frame == 5) under->sortingOrder = 3;  // Now over the panel.
    const Bitmap shown = Frame();
    ExpectSame(shown, Graphics::Screenshot(), frame);
  }
}

TEST_F(KeptWindow, LeavesAloneWhatDidNotChange) {
  const auto walker = Put(Color{1, 0, 0}, {-3, -6}, 2);
  Put(Color{0, 0, 1}, {3, 6}, 2);
  Frame();
  // A mark of its own where nothing of the game changes: in the top right corner, beside the still square.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(kSize.x - 4, kSize.y - 4, 4, 4);
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  // Its top right pixels, the first row first.
  const auto marked = [](const Bitmap& shown) {
    const auto at = shown.pixels.begin() + 4 * (kSize.x + kSize.x - 2);
    return std::vector(at, at + 4);
  };
  const std::vector<std::uint8_t> mark{255, 255, 0, 255};
  EXPECT_EQ(marked(Frame()), mark) << "with nothing changed";
  walker->object()->SetLocalPosition({-2, -5});
  EXPECT_EQ(marked(Frame()), mark) << "with something changed elsewhere";

  // A new ground colour is a new picture, drawn whole.
  Camera::All().front()->backgroundColor = {0, 0, 0};
  const Bitmap redrawn = Frame();
  ExpectSame(redrawn, Graphics::Screenshot(), 1);
}

}  // namespace
}  // namespace korva
