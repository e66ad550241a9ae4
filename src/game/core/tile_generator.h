// Where the tiles of a grid lie, around the origin.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace korva::TileGenerator {

// Columns and rows. Row by row from the bottom, each from right to left.
std::vector<Vec2> GenerateSquareTilePos2D(Vec2i tileFloorDimension, float tileSize, float tileGap);
// The same in layers, from the least z.
std::vector<Vec3> GenerateSquareTilePos(glm::ivec3 tileFloorDimension, float tileSize, float tileGap);
// Column by column; odd rows are shifted to the right.
std::vector<Vec2> GenerateHexTilePos(Vec2 tileFloorDimension, float tileInnerRadius, float tileOuterRadius,
                                     float tileGap);

}  // namespace korva::TileGenerator
