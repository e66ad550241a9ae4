/*
 * Checks the sizes and places that canvases, layout groups and text fitters give their objects.
 * Each test builds boxes under the canvas, steps one frame so that the layout is worked out, and
 * compares the result with figures worked out by hand. Local positions are measured from the
 * middle of the parent, to the child's pivot.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_fitter.h"
#include "support/ui_test.h"

namespace korva {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACanvasCoversItsCamerasView) {
  Screen::SetWindowSize({450, 1050});
  camera->orthographicSize = 12.6f;
  camera->object()->SetPosition(Vec2(3, 0));
  const auto scaler = canvas->object()->Add<CanvasScaler>();
  // The window is 9:21. Matching the width keeps 1080 and gives 1080 * 21 / 9 = 2520 of height;
  // matching the height keeps 1920 and narrows the width. The world rectangle is the same for
  // both: half the height is 12.6, and half the width is 12.6 * 9 / 21 = 5.4.
  for (const auto& [match, size] : {std::pair(0.f, Vec2(1080, 2520)), {1.f, {1920 * 9 / 21.f, 1920}}}) {
    scaler->matchWidthOrHeight = match;
    Step();
    EXPECT_THAT(canvas->object()->Size(), IsAbout(size.x, size.y));
    EXPECT_THAT(canvas->object()->WorldRect().min, IsAbout(3 - 5.4f, -12.6f));
    EXPECT_THAT(canvas->object()->WorldRect().max, IsAbout(3 + 5.4f, 12.6f));
  }
}

TEST_F(LayoutTest, ARowPlacesItsActiveChildrenWhateverTheirPivots) {
  const auto row = Box("Row", {0, 0}, {1000, 200})->Add<LayoutGroup>(LayoutGroup::Kind::Row);
  row->spacing.x = 10;
  row->padding = {.left = 30, .bottom = 20};
  row->alignment = Align::kBottomLeft;
  const ObjectRef first = Box("First", {0, 0}, {100, 100}, row);
  Box("Off", {0, 0}, {100, 100}, row)->SetActive(false);
  const ObjectRef second = Box("Second", {0, 0}, {50, 40}, row);
  second->pivot = second->anchorMin = second->anchorMax = {1, 1};
  Step();
  // The first centre is at -500 + 30 + 50 = -420 and -100 + 20 + 50 = -30. The second box starts
  // 10 after the first, at -360, and its pivot is its top right corner, so it reports -310 and -80
  // + 40 = -40. The inactive box takes up neither width nor spacing.
  EXPECT_THAT(first->LocalPosition(), IsAbout(-420, -30));
  EXPECT_THAT(second->LocalPosition(), IsAbout(-310, -40));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndRestWhileHidden) {
  const auto column = Box("Column", {0, 0}, {320, 0})->Add<LayoutGroup>();
  column->fitsHeight = true;
  const auto grid = Box("Grid", {0, 0}, {320, 0}, column)->Add<LayoutGroup>(LayoutGroup::Kind::Grid);
  grid->fitsHeight = true;
  grid->spacing = {10, 10};
  const ObjectRef footer = Box("Footer", {0, 0}, {320, 90}, column);
  for (int i = 0; i < 4; ++i) Box("Cell", {0, 0}, {0, 0}, grid);
  Step();
  // Three cells of 100 with gaps of 10 fill the 320, so four cells need two rows, 210 high, and
  // the footer adds 90. The fourth cell opens the second row at the left.
  EXPECT_THAT(column->object()->Size(), IsAbout(320, 300));
  EXPECT_THAT(footer->LocalPosition(), IsAbout(0, -105));
  EXPECT_THAT(grid->object()->Child(3)->LocalPosition(), IsAbout(-110, -55));

  canvas->object()->Add<CanvasGroup>()->alpha = 0;
  grid->columns = 1;
  Step();
  // One column would need 4 * 100 + 30 + 90 = 520, but a hidden canvas is not laid out by a step.
  // ForceRebuild does it all the same.
  EXPECT_THAT(column->object()->Size(), IsAbout(320, 300));
  AutoLayout::ForceRebuild(column);
  EXPECT_THAT(column->object()->Size(), IsAbout(320, 520));
}

TEST_F(LayoutTest, AFittedBubbleHoldsItsTextAtFullSize) {
  const auto bubble = Box("Bubble", {0, 0}, {0, 0})->Add<TextFitter>();
  // Stretched and 40 smaller than the bubble both ways, which matches the margin below. The label
  // is therefore at most 360 wide.
  const ObjectRef label = Box("Label", {0, 0}, {-40, -40}, bubble);
  label->anchorMin = {0, 0};
  label->anchorMax = {1, 1};
  bubble->text = label->Add<Text>();
  bubble->text->wraps = true;
  bubble->text->style.outlineWidth = 5;
  bubble->margin = {40, 40};
  bubble->maxWidth = 400;
  for (const auto& [words, lines] : {std::pair("Yum", 1), {"That roll looks so very tasty", 2}}) {
    bubble->text->text = words;
    Step();
    EXPECT_LE(bubble->object()->Size().x, 400);
    EXPECT_EQ(bubble->text->ShownLayout().lines().size(), lines);
    // The bubble must grow to fit the words, not have them shrunk to fit it.
    EXPECT_EQ(bubble->text->ShownLayout().fontSize(), bubble->text->style.size);
    EXPECT_THAT(bubble->text->ShownLayout().Extent(), IsAbout(label->Size().x, label->Size().y));
  }
}

}  // namespace
}  // namespace korva
