/*
 * Walks the hierarchy from the root and ranks the renderers that may show. Walk passes each
 * object's placement down to its children and calls Add for its renderers. items_ stays in the
 * order of the walk; sorting moves only ranks_, which refer to items by index. FindBackdrop relies
 * on the sorted ranks, so Gather must come first.
 */
#include "engine/graphics/draw_list.h"

#include "engine/core/toolchain.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/visibility.h"

namespace korva {
namespace {

constexpr int kUsualItems = 2048;

}  // namespace

DrawList::DrawList() {
  items_.reserve(kUsualItems);
  ranks_.reserve(kUsualItems);
}

void DrawList::Gather() {
  items_.clear();
  ranks_.clear();
  maskedLayers_ = 0;
  hasBackdrops_ = false;
  Walk(World::Root(), {}, 0);
  // Ranks compare by order and then by item, so renderers of equal order are drawn in the order of
  // the walk, parents before children, even though the sort is not stable.
  if (!ranges::is_sorted(ranks_)) ranges::sort(ranks_);
}

std::optional<int> DrawList::FindBackdrop(LayerMask layers, Curtains curtains) const {
  if (!hasBackdrops_) return std::nullopt;
  // Goes from the last drawn to the first, so the first match is the foremost.
  for (int i = std::ssize(ranks_) - 1; i >= 0; --i) {
    const auto& [placement, renderer, layer] = items_[ranks_[i].item];
    if (renderer->isCurtain && curtains == Curtains::kLifted) continue;
    // A backdrop must be fully opaque to hide anything: under a group alpha of 0.5, what lies
    // behind still shows.
    if (renderer->isBackdrop && (layer & layers) && placement.alpha * renderer->color.a >= 1) return i;
  }
  return std::nullopt;
}

void DrawList::Walk(const Object& object, const Placement& outer, int canvasOrder) {
  Placement placement = outer;
  if (const auto* group = FindEnabled<CanvasGroup>(object)) placement.alpha *= group->alpha;
  // Children inherit alpha and scale, so the whole branch can be left out. Group alphas multiply:
  // 0.5 inside 0.5 gives 0.25.
  if (placement.alpha <= 0 || object.localScale.x == 0 || object.localScale.y == 0) return;
  placement.matrix = outer.matrix * object.LocalMatrix(outer.rect);
  placement.rect = object.LocalRect(outer.rect);

  if (const auto* canvas = object.Find<Canvas>()) {
    // A disabled canvas hides everything below it, whereas a disabled group or mask merely has no
    // effect.
    if (!canvas->IsEnabled()) return;
    placement.isOnCanvas = true;
    // An inner canvas replaces the order of the outer one: 3 inside 10 is drawn at 3.
    canvasOrder = canvas->sortingOrder;
  }
  if (FindEnabled<RectMask>(object)) {
    const Rect bounds = placement.matrix.Bounds(placement.rect);
    placement.clip = placement.isClipped ? placement.clip.Intersection(bounds) : bounds;
    placement.isClipped = true;
    // Clips only shrink on the way down, so nothing below could show either.
    if (placement.clip.IsEmpty()) return;
  }

  if (object.HasSeveralRenderers()) {
    for (const auto& component : object.components()) {
      if (auto* renderer = dynamic_cast<Renderer*>(component.get())) Add(*renderer, placement, canvasOrder);
    }
  } else if (auto* renderer = object.Find<Renderer>()) {
    Add(*renderer, placement, canvasOrder);
  }
  for (const auto& child : object.children()) {
    if (child->IsActiveSelf()) Walk(*child, placement, canvasOrder);
  }
}

void DrawList::Add(Renderer& renderer, const Placement& placement, int canvasOrder) {
  // A transparent colour drops this renderer alone; the object's children are still walked.
  if (!renderer.IsEnabled() || renderer.color.a <= 0) return;
  const LayerMask layer = Layers::MaskOf(renderer.object()->layer);
  if (renderer.maskInteraction != MaskInteraction::None) maskedLayers_ |= layer;
  hasBackdrops_ |= renderer.isBackdrop;
  // On a canvas the renderer's own sortingOrder is ignored. The index is taken before the item is
  // added, so the rank must be pushed first.
  ranks_.push_back({placement.isOnCanvas ? canvasOrder : renderer.sortingOrder, static_cast<int>(items_.size())});
  items_.push_back({placement, &renderer, layer});
}

}  // namespace korva
