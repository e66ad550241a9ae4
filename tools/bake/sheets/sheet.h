// Lays labelled cells out in rows on a cream ground, over as many PNG pages as they need.
#pragma once

#include <functional>
#include <string>

#include "bake/art/raster.h"
#include "bake/files.h"

namespace korva {

class Sheet {
 public:
  static constexpr int kSide = 1600;  // The most that a page measures either way.
  static constexpr int kGap = 10;

  // `draw` gets a context whose origin is the cell's top left corner. It is called by Write.
  void Add(std::string label, int width, int height, std::function<void(cairo_t*)> draw);
  void EndRow();

  int Pages() const { return cells_.empty() ? 0 : cells_.back().page + 1; }

  // Writes STEM.png, STEM-2.png and so on, and prints their paths.
  void Write(const fs::path& stem) const;

 private:
  struct Cell {
    std::string label;
    int page, x, y, width, height;
    std::function<void(cairo_t*)> draw;
  };

  std::vector<Cell> cells_;
  size_t rowStart_ = 0;
  int page_ = 0, x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

}  // namespace korva
