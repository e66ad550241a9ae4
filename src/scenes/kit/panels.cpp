/*
 * Builds ready-made subtrees out of Node calls and returns the Node, or the List of two, that the
 * caller goes on placing and filling. The list and skeleton builders are thin fronts for MakeList
 * and MakeSkeleton, which do the shared wiring. A dialog comes together in order: Modal makes the
 * hidden cover, Card is built on it, and WireDialog hands both to the popup, finding the shade by
 * its child name. Sizes are set as parts are made, and BelowAd reads them back.
 */
#include "scenes/kit/panels.h"

#include <fmt/format.h>

#include "engine/animator/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_view.h"
#include "game/core/global_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/pop_up.h"
#include "game/shell/ui_digital_clock.h"
#include "game/shell/ui_progress.h"
#include "scenes/kit/buttons.h"

namespace korva::kit {
namespace {

constexpr float kListPadding = 20;

List MakeList(Node parent, std::string name, LayoutGroup::Kind kind, Vec2 spacing) {
  // Only a row scrolls sideways. A grid takes the other branch and scrolls up and down, as a
  // column does.
  const bool isHorizontal = kind == LayoutGroup::Kind::Row;
  const Node view = parent.Group(std::move(name)), content = view.Group("Content");
  const auto scroll = view.Add<ScrollView>();
  scroll->content = content.Pivot(isHorizontal ? Align::kLeft : Align::kTop).Fill();
  scroll->horizontal = isHorizontal;
  scroll->vertical = !isHorizontal;
  const int along = isHorizontal ? 0 : 1;
  // Fill has stretched the content over the view both ways. Here the anchors on the scrolling axis
  // are drawn together at the pivot, so that the content's length is its own and can outgrow the
  // view, while the other axis stays stretched. This must come after Fill, which sets the anchors
  // itself.
  content->anchorMin[along] = content->anchorMax[along] = content->pivot[along];

  const auto layout = content.Add<LayoutGroup>(kind);
  layout->spacing = spacing;
  layout->padding = {kListPadding, kListPadding, kListPadding, kListPadding};
  (isHorizontal ? layout->fitsWidth : layout->fitsHeight) = true;
  return {view, content};
}

Node MakeSkeleton(Node parent, std::string name, std::string_view rig, std::string animation, bool isGraphic) {
  const Node node = parent.Group(std::move(name));
  const auto skeleton = node.Add<Skeleton>();
  skeleton->rig = Assets::Rig(rig);
  skeleton->initialAnimation = std::move(animation);
  const auto wrapper = node.Add<SpineAnimController>();
  // The wrapper has one field for a skeleton on a canvas and another for one in the world. The
  // flag and the field filled below must agree; the other field is left as it was.
  wrapper->isGraphic = isGraphic;
  (isGraphic ? wrapper->animatorGraphic : wrapper->SkeletonData) = skeleton;
  return node;
}

}  // namespace

Node RootCanvas(Node parent, std::string name, Ref<Camera> camera, int sortingOrder) {
  const Node node = parent.Group(std::move(name));
  const auto scaler = node.Add<CanvasScaler>();
  // FitsScreen runs this at once as well as at each new shape, so the scaler must exist first. The
  // lambda keeps the Ref and ignores the node it is given.
  node.FitsScreen([scaler](Node) { scaler->matchWidthOrHeight = GlobalController::IsScreenNarrow() ? 0 : 1; });
  const auto canvas = node.Add<Canvas>();
  canvas->camera = camera;
  canvas->sortingOrder = sortingOrder;
  return node;
}

Node Modal(Node parent, std::string name, Color shade) {
  const Node modal = parent.Group(std::move(name)).Fill().Hidden();
  // The negative margin carries the shade 8 units past each edge of the modal, so that no bright
  // rim is left around it.
  modal.Image("Shade", "ui/white").Fill(-8).Tint(shade).CatchPresses();
  return modal;
}

Node Ribbon(Node parent, std::string_view title, float width) {
  const Node ribbon = parent.Image("Ribbon", "ui/ribbon").Size(width, 130);
  // The margin of 18 at the bottom raises the text: in a ribbon 130 high its box runs from 18 to
  // 130, with its middle at 74 instead of 65.
  ribbon.Label("Title", style::kTitle, title).Fill(80, 18, 80, 0);
  return ribbon;
}

Node Card(Node parent, Vec2 size, std::string_view title) {
  const Node card = parent.Image("Card", "ui/panel").Size(size.x, size.y).CatchPresses();
  // The ribbon leaves 100 free on either side until it reaches its cap: a card 600 wide gets one
  // of 400, and from 900 upwards it stays at 700. A titled card must therefore be wider than 200.
  if (!title.empty()) Ribbon(card, title, std::min(size.x - 200, 700.f)).Pin(Align::kTop, 0, -8);
  return card;
}

Node BelowAd(Node card) {
  constexpr float kRoomForRibbon = 85;
  // The offset goes to the card's middle, hence the half height: a card 400 high lands at -735 -
  // 85 - 200 = -1020, with its top edge 820 below the top of the screen. The height is read once,
  // so size the card before this call; a later change of size does not move it.
  return card.Pin(Align::kTop, 0, -style::kRectangleAdBottom - kRoomForRibbon - card->sizeDelta.y / 2);
}

Node CloseButton(Node card) { return RoundButton(card, "Close", "red", "close").Pin(Align::kTopRight, -30, -26); }

// At replaces the offset that CloseButton chose but keeps its anchor in the top right corner, so
// -76 is still counted from the right edge.
Node ScreenCloseButton(Node screen) { return CloseButton(screen).At(-76, style::kTopBarY - 4); }

void WireDialog(PopUp& popup, Node modal, Node card) {
  popup.canvas = modal;
  popup.bg = modal.Child("Shade");
  popup.content = card;
}

Node ProgressBar(Node parent, std::string name, Vec2 size, Color color) {
  const Node bar = parent.Image(std::move(name), "ui/bar_back").Size(size.x, size.y);
  // One chain of assignments builds the fill, stores it in the new UIProgress and keeps it here
  // for the settings below. The margin of 11 leaves the back's rim visible.
  const Ref<Image> fill = bar.Add<UIProgress>()->fill = bar.Image("Fill", "ui/bar_fill").Fill(11).Tint(color);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::SlicedHorizontal;
  fill->fillAmount = 0;
  return bar;
}

Node Clock(Node parent, std::string name) {
  const Node pill = parent.Image(std::move(name), "ui/pill").Size(290, 76);
  pill.Image("Icon", "ui/icon_clock").Fit(92, 92).Pin(Align::kLeft, 20, 4);
  const Node time = pill.Label("Time", style::kNumber.WithSize(42)).Fill(64, 0, 20, 0);
  const auto clock = pill.Add<UIDigitalClock>();
  clock->txtTimer = time;
  clock->showTimeUnit = true;
  // The scale begins and ends at 1, with its peak of 1.15 halfway, so the loop repeats without a
  // jump.
  clock->animWarning =
      time.Plays(MakeController({AnimatorState("Warning").Loop().Scale({{0, 1}, {0.25f, 1.15f}, {0.5f, 1}})}));
  // The state loops, so an enabled animator would make the digits throb from the start.
  clock->animWarning->SetEnabled(false);
  return pill;
}

List VerticalList(Node parent, std::string name, float spacing) {
  return MakeList(parent, std::move(name), LayoutGroup::Kind::Column, Vec2(spacing));
}

List HorizontalList(Node parent, std::string name, float spacing) {
  return MakeList(parent, std::move(name), LayoutGroup::Kind::Row, Vec2(spacing));
}

List GridList(Node parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing) {
  const List list = MakeList(parent, std::move(name), LayoutGroup::Kind::Grid, spacing);
  list.content.Get<LayoutGroup>()->columns = columns;
  list.content.Get<LayoutGroup>()->cellSize = cellSize;
  return list;
}

Node CanvasSkeleton(Node parent, std::string name, std::string_view rig, std::string animation) {
  return MakeSkeleton(parent, std::move(name), rig, std::move(animation), true);
}

Node WorldSkeleton(Node parent, std::string name, std::string_view rig, int sortingOrder, std::string animation) {
  const Node node = MakeSkeleton(parent, std::move(name), rig, std::move(animation), false);
  node.Get<Skeleton>()->sortingOrder = sortingOrder;
  return node;
}

std::vector<ClipRef> Clips(std::string_view name, int count) {
  std::vector<ClipRef> clips;
  // Counts from 1, unlike Sprites below: "chew" with 3 gives "chew_1", "chew_2" and "chew_3". A
  // count of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) clips.push_back(Assets::Clip(fmt::format("{}_{}", name, i)));
  return clips;
}

std::vector<SpriteRef> Sprites(std::string_view name, int count) {
  std::vector<SpriteRef> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(Assets::Sprite(fmt::format("{}_{}", name, i)));
  return sprites;
}

}  // namespace korva::kit
