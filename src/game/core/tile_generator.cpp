/*
 * Computes tile centres for square and hexagonal grids. Place spreads one axis evenly about zero,
 * the flat square grid combines two such axes, and the layered grid repeats that floor at each
 * depth. The hexagonal grid does its own arithmetic.
 */
#include "game/core/tile_generator.h"

namespace korva::TileGenerator {
namespace {

// The coordinate of one of `count` square tiles along an axis.
float Place(int index, int count, float tileSize, float tileGap) {
  // A single tile sits in the middle, and the division by count - 1 below is avoided.
  if (count < 2) return 0;
  // Three tiles of size 1 with a gap of 0.5 give a span of 3.5, and so the coordinates -1.75, 0
  // and 1.75.
  const float span = (tileSize + tileGap) * count - tileSize;
  return span / (count - 1) * index - span / 2;
}

}  // namespace

std::vector<Vec2> GenerateSquareTilePos2D(Vec2i tileFloorDimension, float tileSize, float tileGap) {
  std::vector<Vec2> points;
  for (int row = 0; row < tileFloorDimension.y; ++row) {
    for (int column = 0; column < tileFloorDimension.x; ++column) {
      points.emplace_back(-Place(column, tileFloorDimension.x, tileSize, tileGap),
                          Place(row, tileFloorDimension.y, tileSize, tileGap));
    }
  }
  return points;
}

std::vector<Vec3> GenerateSquareTilePos(glm::ivec3 tileFloorDimension, float tileSize, float tileGap) {
  const std::vector<Vec2> floor = GenerateSquareTilePos2D(tileFloorDimension, tileSize, tileGap);
  std::vector<Vec3> points;
  for (int layer = 0; layer < tileFloorDimension.z; ++layer) {
    for (const Vec2 point : floor) points.emplace_back(point, Place(layer, tileFloorDimension.z, tileSize, tileGap));
  }
  return points;
}

std::vector<Vec2> GenerateHexTilePos(Vec2 tileFloorDimension, float tileInnerRadius, float tileOuterRadius,
                                     float tileGap) {
  const float columns = tileFloorDimension.x, rows = tileFloorDimension.y;
  const Vec2 step{tileInnerRadius + tileGap, 1.5f * (tileOuterRadius + tileGap)};
  const Vec2 half{step.x * (columns + rows / 2 - std::trunc(columns / 2)) - tileInnerRadius / 2,
                  step.y * rows / 2 - tileOuterRadius / 2};
  std::vector<Vec2> points;
  for (int column = 0; column < columns; ++column) {
    // Columns lie two steps apart and odd rows move by one. With a step of (2, 3), column 1 of row
    // 1 is at (6, 3) before half is subtracted.
    for (int row = 0; row < rows; ++row) points.push_back(step * Vec2(2 * column + row % 2, row) - half);
  }
  return points;
}

}  // namespace korva::TileGenerator
