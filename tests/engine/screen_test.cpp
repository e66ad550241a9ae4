// The screen that the game sees in any window, and what hears of its new shapes.
#include "engine/scene/screen.h"

#include "engine/scene/screen_fit.h"
#include "support/app_test.h"

namespace korva {
namespace {

struct Listener : Component {
  int heard = 0;
  void OnScreenResize() override { ++heard; }
};

using ScreenTest = AppTest;

TEST_F(ScreenTest, TakesTheWindowsShapeFrom9By21To3By4AndCentresAnyOther) {
  struct Case {
    Vec2i window;
    Vec2 size;
    Rect viewport;
  };
  // At 960x540 a 3:4 picture is 540 * 3 / 4 = 405 wide, so it starts at 277, half of the 555 left
  // over, rounded down. At 300x900 a 9:21 picture is 300 * 21 / 9 = 700 high, which leaves 100
  // above and below.
  for (const auto& [window, size, viewport] : {Case{{540, 960}, {1080, 1920}, {{0, 0}, {540, 960}}},
                                               {{450, 1050}, {1080, 2520}, {{0, 0}, {450, 1050}}},
                                               {{720, 960}, {1440, 1920}, {{0, 0}, {720, 960}}},
                                               {{960, 540}, {1440, 1920}, {{277, 0}, {682, 540}}},
                                               {{300, 900}, {1080, 2520}, {{0, 100}, {300, 800}}}}) {
    Screen::SetWindowSize(window);
    EXPECT_EQ(Screen::Size(), size) << window.x << "x" << window.y;
    EXPECT_EQ(Screen::Viewport().min, viewport.min) << window.x << "x" << window.y;
    EXPECT_EQ(Screen::Viewport().max, viewport.max) << window.x << "x" << window.y;
  }
}

TEST_F(ScreenTest, ANewShapeIsHeardByEveryAwakeComponentInItsFrameAndAFitThatNeverWokeFitsWhenItWakes) {
  // The inactive listener is switched off only after it was made on an active object, so it still
  // hears. The one added below to an object that is already inactive has not woken and hears
  // nothing.
  const auto active = Make<Listener>("Active"), inactive = Make<Listener>("Inactive");
  inactive->object()->SetActive(false);
  const ObjectRef sleeper = Object::Create("Sleeper");
  sleeper->SetActive(false);
  const auto unwoken = sleeper->Add<Listener>();
  int fits = 0;
  sleeper->Add<ScreenFit>()->Fit([&] { ++fits; });
  Screen::SetWindowSize({540, 960});
  Step();

  // A larger window of the same shape is no new shape.
  for (const Vec2i window : {Vec2i(960, 540), Vec2i(1920, 1080)}) {
    Screen::SetWindowSize(window);
    Step();
  }
  // 960x540 takes the size to 1440x1920, and 1920x1080 gives that same size again, so one change
  // is heard.
  EXPECT_EQ(active->heard, 1);
  EXPECT_EQ(inactive->heard, 1);
  EXPECT_EQ(unwoken->heard, 0);
  EXPECT_EQ(fits, 1);
  for (int i = 0; i < 2; ++i) {
    sleeper->SetActive(true);
    sleeper->SetActive(false);
  }
  // Of the two wakings only the first adds a fit.
  EXPECT_EQ(fits, 2);
}

}  // namespace
}  // namespace korva
