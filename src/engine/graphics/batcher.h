// Gathers the quads of one pass into few draw calls. A quad joins the earliest batch of its texture that lies over
// everything it touches, so labels, panels and foods may alternate in the hierarchy at no cost. What it touches is
// judged on a coarse grid, which can cost a draw call but never changes the picture.
#pragma once

#include "engine/graphics/graphics_device.h"

namespace korva {

class Batcher {
 public:
  Batcher();

  void Begin(Vec2 viewportSize);
  const Rect& area() const { return area_; }

  // Returns the quad to fill in, which must stay within `bounds`. A null texture is white.
  DeviceQuad& Add(Texture* texture, MaskInteraction masking, const Rect& bounds) {
    const Key key{texture, masking};
    // While there is one batch nothing can be in the way, and the grid has nothing to note.
    const Level level = batches_.size() == 1 && batches_[0].key == key ? 0 : Place(key, bounds);
    ++batches_[level].quadCount;
    levels_.push_back(level);
    return quads_.emplace_back();
  }

  // Of what was added since Begin; null is white.
  template <class Visit>
  void VisitTextures(Visit visit) const {
    for (const Batch& batch : batches_) visit(batch.key.texture);
  }

  // Draws what was added, and returns the number of draw calls.
  int Flush(TextureId target, const Rect& viewport, TextureId mask = TextureId::None);

 private:
  using Level = std::int16_t;  // A batch, by its place in the order of drawing.
  static constexpr int kColumns = 96, kRows = 192;

  struct Key {
    Texture* texture;
    MaskInteraction masking;
    bool operator==(const Key&) const = default;
  };
  struct Batch {
    Key key;
    int quadCount = 0;
  };

  Level Place(const Key& key, const Rect& bounds);
  TextureId Upload(Texture* texture);

  Rect area_;
  Vec2 cellsPerPixel_{0};
  std::vector<Level> grid_;  // For each cell, the last batch that draws in it.
  std::vector<Batch> batches_;
  std::vector<DeviceQuad> quads_, sorted_;
  std::vector<Level> levels_;  // Of each quad.
  std::vector<DrawCall> calls_;
  Texture white_;
};

}  // namespace korva
