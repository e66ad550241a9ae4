// One picture of the art sources, with everything needed to draw it and no reference left to any file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korva {

struct Bite {
  float x, y, radius;
};

struct Picture {
  std::string name;  // "ui/coin"
  std::string file;  // "art/ui/icons.svg"
  std::string atlas;
  int width = 0, height = 0;
  float pivotX = 0, pivotY = 0;  // Like the bites: in pixels from the top left corner.
  std::array<float, 4> slice{};  // Left, top, right, bottom.
  bool tiled = false;
  int detail = 1;  // Stored pixels to one of its own, for a picture that is also shown enlarged.

  // A complete document. Its groups "layer0", "layer1"... are drawn in turn, each bitten on its own; then `bites`
  // are taken out of the whole.
  std::string svg;
  std::vector<std::vector<Bite>> layerBites;
  std::vector<Bite> bites;

  std::string Where() const { return file + ": " + name; }
};

}  // namespace korva
