// Draws the pictures of one atlas, trims them and packs them into pages at full and at half resolution.
#pragma once

#include "bake/art/picture.h"
#include "bake/bundle.h"

namespace korva {

// Everything that the atlas depends on, as a key for the cache.
std::string AtlasInputs(const std::vector<const Picture*>& pictures);

// Throws, naming the picture, when one cannot be drawn.
Bundle BakeAtlas(const std::vector<const Picture*>& pictures);

}  // namespace korva
