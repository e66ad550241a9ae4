/*
 * Checks how a scroll view follows drags, flings and the wheel, and how it comes to rest. The
 * fixture's content can travel 2000 - 400 = 1600. Pivot and anchors are at the top, so Scrolled is
 * 0 at the top and grows as the content moves up. Most checks play a gesture, let time pass and
 * read Scrolled; a normalized position of 1 is the top and 0 the bottom.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/pointer_events.h"
#include "engine/ui/layout_group.h"
#include "support/ui_test.h"

namespace korva {
namespace {

// A view 400 high onto 2000 of content, which hangs from its top.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    view->content = content;
    content->pivot = content->anchorMin = content->anchorMax = Align::kTop;
    Step();
  }
  float Scrolled() const { return content->anchoredPosition.y; }

  Ref<ScrollView> view = Box("View", {0, 0}, {400, 400})->Add<ScrollView>();
  // Declared after view because it is built as its child.
  ObjectRef content = Box("Content", {0, 0}, {400, 2000}, view);
};

TEST_F(ScrollViewTest, FollowsTheFingerAndCoastsOnlyWhenFlung) {
  Down({0, -100});
  // The sideways 60 is ignored, since the view scrolls up and down only. Holding still before Up
  // leaves no speed to coast with.
  MoveTo({60, 100}, 10);
  EXPECT_THAT(content->anchoredPosition, IsAbout(0, 200));
  Wait(0.4f);
  Up();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 200, 0.01f);

  Down({0, -100});
  MoveTo({0, 100}, 10);
  Up();
  Wait(0.3f);
  const float caught = Scrolled();
  // The drag itself ends at 400, so the rest is coasting. A tap then stops the content where it
  // is.
  EXPECT_GT(caught, 600);
  Tap({0, 0});
  Wait(1);
  EXPECT_EQ(Scrolled(), caught);
}

// Stretched over the screen's height less 1520, the view is 400 high at 9:16 and 1000 at 9:21.
TEST_F(ScrollViewTest, ANewShapeOfTheScreenKeepsTheShareScrolled) {
  view->object()->anchorMin.y = 0;
  view->object()->anchorMax.y = 1;
  view->object()->sizeDelta.y = -1520;
  Step();
  view->SetVerticalNormalizedPosition(0.5f);
  Step();
  // Half of 2000 - 400 is 800; at the new shape half of 2000 - 1000 is 500.
  EXPECT_EQ(Scrolled(), 800);
  Screen::SetWindowSize({450, 1050});
  Step();
  EXPECT_EQ(Scrolled(), 500);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackAtAnyFrameRate) {
  Down({0, 100});
  MoveTo({0, -200}, 5);
  // The finger pulls 300 past the top, and the content follows only part of the way.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Up();
  Wait(1.5f);
  EXPECT_EQ(Scrolled(), 0);

  // From 800 the drag adds 600 and the fling carries on past the end at 1600. A step of 0.25 s
  // must neither throw the content 200 beyond that end nor keep it from settling there.
  for (const float frame : {kFrame, 0.25f}) {
    view->SetVerticalNormalizedPosition(0.5f);
    Down({0, -150});
    MoveTo({0, 450}, 4);
    Up();
    float farthest = 0;
    for (float time = 0; time < 2; time += frame) {
      app->Step(frame);
      farthest = std::max(farthest, Scrolled());
    }
    EXPECT_LT(farthest, 1800);
    EXPECT_EQ(Scrolled(), 1600);
  }
}

TEST_F(ScrollViewTest, TakesDragsAndTheWheelFromARowEvenIfThatIsDestroyed) {
  const auto row = Target("Row", {0, 800}, {400, 400}, content)->Add<PointerEvents>();
  // Only the beginning and the moves of a drag are passed on, so the view must find out by itself
  // that the drag is over, also after the row is gone.
  row->onBeginDrag.Add(view, &ScrollView::OnBeginDrag);
  row->onDrag.Add(view, &ScrollView::OnDrag);
  Input::QueueMove(OnScreen({0, 0}));
  Input::QueueWheel({0, -1});
  Step();
  EXPECT_GT(Scrolled(), 0);
  Input::QueueWheel({0, 50});
  Step();
  EXPECT_EQ(Scrolled(), 0);

  Down({0, 0});
  MoveTo({0, -100});
  EXPECT_LT(Scrolled(), 0);
  Destroy(row);
  Step();
  Up();
  Wait(1.5f);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ANormalizedPositionCountsRowsThatWereJustAdded) {
  content->Add<LayoutGroup>()->fitsHeight = true;
  for (int i = 0; i < 3; ++i) Box("Row", {0, 0}, {400, 200}, content);
  view->SetVerticalNormalizedPosition(0);
  // No step has run since the rows were added, so the call has to bring the layout up to date
  // first: 3 * 200 - 400 = 200.
  EXPECT_EQ(Scrolled(), 200);
  view->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.25f);

  DestroyChildren(content);
  Wait(1.5f);
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace korva
