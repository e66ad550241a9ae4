// The kit's canvases, dialogs, bars, lists and previews.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class Camera;
class PopUp;
class ScrollView;
class SpineAnimController;
class UIDigitalClock;
class UIProgress;

namespace kit {

// A scaled canvas, on the layer of the parent or else on the default one.
Node RootCanvas(Node parent, std::string name, Ref<Camera> camera, int sortingOrder);

// A hidden screen over the whole parent, with a child "Shade" that dims what is behind it and catches presses.
Node Modal(Node parent, std::string name, Color shade = style::kShade);
// A title on a pink ribbon.
Node Ribbon(Node parent, std::string_view title, float width = 700);
// A cream card; with a title it wears a ribbon across its top edge.
Node Card(Node parent, Vec2 size, std::string_view title = {});
// Hangs a card from the top of the screen, just under the medium-rectangle ad. Up to 930 px fit above the banner.
Node BelowAd(Node card);
// "Close", on a card's upper right corner.
Node CloseButton(Node card);
// The same for a whole screen: at the right end of the top bar, where Home has the settings.
Node ScreenCloseButton(Node screen);

// A modal with a card, wired to a new popup component.
void WireDialog(PopUp& popup, Node modal, Node card);
template <class T>
std::pair<Ref<T>, Node> Dialog(Node parent, std::string name, Vec2 size, std::string_view title = {}) {
  const Node modal = Modal(parent, std::move(name)), card = Card(modal, size, title);
  const Ref<T> popup = modal.Add<T>();
  WireDialog(*popup, modal, card);
  return {popup, card};
}

// With a UIProgress, empty.
Node ProgressBar(Node parent, std::string name, Vec2 size, Color color = style::kYellow);
// A pill with a clock icon and a UIDigitalClock.
Node Clock(Node parent, std::string name);

// A scroll view and its "Content", which has a layout group that grows with its children.
struct List {
  Node view, content;
};
List VerticalList(Node parent, std::string name, float spacing);
List HorizontalList(Node parent, std::string name, float spacing);
List GridList(Node parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing);

// A skeleton with a SpineAnimController, on a canvas or in the world. The animation, if any, loops from the start.
Node CanvasSkeleton(Node parent, std::string name, std::string_view rig, std::string animation = "Idle");
Node WorldSkeleton(Node parent, std::string name, std::string_view rig, int sortingOrder, std::string animation = {});

// "name_1" to "name_<count>".
std::vector<ClipRef> Clips(std::string_view name, int count);
// "name_0" to "name_<count - 1>".
std::vector<SpriteRef> Sprites(std::string_view name, int count);

}  // namespace kit
}  // namespace korva
