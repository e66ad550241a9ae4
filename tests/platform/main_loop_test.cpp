// The main loop in an offscreen window, fed with SDL's own events.
#include "platform/main_loop.h"

#include <SDL_events.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/gl_device.h"
#include "support/app_test.h"

namespace korva {
namespace {

class MainLoopTest : public testing::Test {
 protected:
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void PushWindowEvent(Uint8 kind) { Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
  static void PushButton(Uint32 type, Uint8 button) {
    Push({.button = {.type = type, .button = button, .x = 27, .y = 48}});
  }

  Window window{{.size = Vec2i(108, 192), .isOffscreen = true}};
  std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
  App app{{.files = files, .graphics = [] { return MakeGlDevice(); }}};
  MainLoop loop{app, window};
};

TEST_F(MainLoopTest, OnlyTheLeftButtonClicksAndLostFocusCancelsIt) {
  const ObjectRef screen = Object::Create("Screen");
  screen->Add<Canvas>();
  screen->Add<Image>()->raycastTarget = true;
  const auto events = screen->Add<PointerEvents>();
  std::vector<Vec2> clicks;
  events->onClick.Add(events, [&](const PointerEvent& event) { clicks.push_back(event.position); });
  loop.RunFrame();

  for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
    PushButton(SDL_MOUSEBUTTONDOWN, button);
    PushButton(SDL_MOUSEBUTTONUP, button);
    loop.RunFrame();
  }
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  loop.RunFrame();
  EXPECT_THAT(clicks, testing::ElementsAre(Vec2(270, 1440)));
}

TEST_F(MainLoopTest, MinimisingSavesAndRunsNoFrameUntilTheWindowIsBack) {
  Prefs::SetInt("Coin", 1);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(loop.RunFrame());
  EXPECT_FALSE(files->contents.empty());

  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Push({.type = SDL_QUIT});
  EXPECT_FALSE(loop.RunFrame());
  EXPECT_EQ(Time::Frame(), 1u);
}

TEST_F(MainLoopTest, TheFrameThatOpensASceneLeavesThePictureBeforeIt) {
  Scenes::Register("Square", [] {
    Object::Create("Camera")->Add<Camera>();
    Object::Create("Square")->Add<SpriteRenderer>()->sprite =
        MakeSprite(std::make_shared<Texture>(Bitmap{{1, 1}, {255, 0, 0, 255}}));
  });
  loop.RunFrame();
  Scenes::Load("Square");
  loop.RunFrame();
  ASSERT_EQ(World::SceneRoot().ChildCount(), 2) << "not opened";
  EXPECT_EQ(Graphics::DrawCalls(), 0);
  loop.RunFrame();
  EXPECT_GT(Graphics::DrawCalls(), 0);
}

TEST_F(MainLoopTest, NeverRunsFasterThanSixtyFramesASecond) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 14; ++i) loop.RunFrame();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

}  // namespace
}  // namespace korva
