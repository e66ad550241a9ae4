// The list of what was baked: written by the bake, read by the game at start. It is text, one entry a line.
//
// An atlas page is kept as zstd-compressed premultiplied RGBA, which decodes several times faster than PNG. Both
// resolutions of a page have one layout, so a picture's texture coordinates hold for either. For a browser, where the
// download counts, a page at full resolution may also be kept as its colour, an AVIF that the browser decodes, and its
// coverage, as a grey AVIF or as exact bytes: the two files together take under a third of the packed texels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace korva {

struct AssetIndex {
  static constexpr char kFile[] = "index.txt";

  struct Page {
    std::string File(bool half) const;
    std::string ColourFile() const;     // Where the bake found the browser's form smaller.
    std::string AlphaFile() const;      // The coverage as zstd-compressed bytes, exact;
    std::string GreyAlphaFile() const;  // or, where that is smaller and keeps the look, as a grey AVIF.

    std::string atlas;
    int number = 0;  // Within its atlas.
    Vec2i size{0};   // At full resolution; always even.
  };

  // The members of a Sprite.
  struct Picture {
    std::string name;
    int page = 0;  // Into `pages`.
    Vec2 size{0}, pivot{0};
    Vec4 border{0};
    Rect opaque, uv;
  };

  struct Clip {
    std::string name, file;
    float length = 0;
  };

  // Throws for a text that is damaged or was written by another version.
  static AssetIndex Read(std::string_view text);
  std::string Write() const;

  void Append(const AssetIndex& other);

  std::vector<Page> pages;
  std::vector<Picture> pictures;
  std::vector<Clip> clips;
};

}  // namespace korva
