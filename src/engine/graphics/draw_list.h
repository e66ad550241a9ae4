// The renderers that may show, in the order in which they are drawn: what one walk down the hierarchy finds.
#pragma once

#include <optional>
#include <span>

#include "engine/graphics/layers.h"
#include "engine/graphics/painter.h"

namespace korva {

class DrawList {
 public:
  struct Item {
    Placement placement;
    Renderer* renderer;
    LayerMask layer;
  };

  DrawList();

  // The items are good until an object is next destroyed.
  void Gather();
  LayerMask maskedLayers() const { return maskedLayers_; }  // Those with a renderer that heeds masks.

  // The place in the order of the foremost backdrop that hides what is behind it; or, as if no curtain were there, of
  // the foremost that would hide it once the curtains are lifted.
  enum class Curtains { kHide, kLifted };
  std::optional<int> FindBackdrop(LayerMask layers, Curtains curtains = Curtains::kHide) const;

  const Item& At(int place) const { return items_[ranks_[place].item]; }

  template <class Visitor>
  void Visit(LayerMask layers, int first, Visitor visit) const {
    for (const Rank& rank : std::span(ranks_).subspan(first)) {
      if (items_[rank.item].layer & layers) visit(items_[rank.item]);
    }
  }

 private:
  struct Rank {
    int order, item;
    auto operator<=>(const Rank&) const = default;
  };

  void Walk(const Object& object, const Placement& outer, int canvasOrder);
  void Add(Renderer& renderer, const Placement& placement, int canvasOrder);

  std::vector<Item> items_;
  std::vector<Rank> ranks_;
  LayerMask maskedLayers_ = 0;
  bool hasBackdrops_ = false;
};

}  // namespace korva
