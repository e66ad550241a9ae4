#include "platform/opaque_texels.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

constexpr Vec2i kSize{8, 4};

// RGBA of `size`, opaque but where `isClear` says.
std::vector<std::uint8_t> Pixels(Vec2i size, auto isClear) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) pixels.insert(pixels.end(), {40, 80, 120, std::uint8_t(isClear(x, y) ? 0 : 255)});
  }
  return pixels;
}
const auto kNone = [](int, int) { return false; };

TEST(OpaqueTexels, KnowsWhereWhatWasPutIsOpaqueWithTheTexelsThatFilteringReads) {
  const Vec2 all{1, 1};
  OpaqueTexels whole(kSize, false);
  EXPECT_FALSE(whole.IsOpaque({0, 0}, all)) << "before anything is put";
  whole.Put({0, 0}, kSize, Pixels(kSize, kNone).data());
  EXPECT_TRUE(whole.IsOpaque({0, 0}, all));
  whole.Put({2, 1}, {2, 1}, Pixels({2, 1}, kNone).data());
  EXPECT_TRUE(whole.IsOpaque({0, 0}, all)) << "after opaque texels put into it";
  whole.Put({5, 2}, {2, 1}, Pixels({2, 1}, [](int x, int) { return x == 1; }).data());
  EXPECT_FALSE(whole.IsOpaque({0, 0}, all)) << "after a clear texel put into it";
  EXPECT_TRUE(whole.IsOpaque({0, 0}, {1, 0.25f})) << "in its first row";

  OpaqueTexels bordered(kSize, false);  // Its first column is clear.
  bordered.Put({0, 0}, kSize, Pixels(kSize, [](int x, int) { return x == 0; }).data());
  EXPECT_FALSE(bordered.IsOpaque({0, 0}, all));
  EXPECT_TRUE(bordered.IsOpaque({1.5f / 8, 0}, all)) << "sampled no nearer the border than filtering reaches";
  EXPECT_FALSE(bordered.IsOpaque({1.4f / 8, 0}, all)) << "sampled within filtering's reach of the border";
  bordered.Forget();
  EXPECT_FALSE(bordered.IsOpaque({0.5f, 0}, all)) << "drawn into";

  OpaqueTexels packed(kSize, false);  // Two pictures side by side, a clear column between them.
  packed.Put({0, 0}, kSize, Pixels(kSize, [](int x, int) { return x == 2; }).data());
  EXPECT_TRUE(packed.IsOpaque({0.5f / 8, 0}, {1.f / 8, 1})) << "the narrower picture";
  EXPECT_TRUE(packed.IsOpaque({3.5f / 8, 0}, all)) << "the wider picture";
  packed.Put({2, 0}, {1, 4}, Pixels({1, 4}, kNone).data());
  EXPECT_TRUE(packed.IsOpaque({0, 0}, all)) << "with the column between them filled";

  OpaqueTexels banded(kSize, false);
  banded.Put({0, 0}, {8, 2}, Pixels({8, 2}, kNone).data());
  EXPECT_FALSE(banded.IsOpaque({0, 0}, all)) << "with half its rows put";
  banded.Put({0, 2}, {8, 2}, Pixels({8, 2}, kNone).data());
  EXPECT_TRUE(banded.IsOpaque({0, 0}, all)) << "with all its rows put";

  OpaqueTexels tiled(kSize, true);
  tiled.Put({0, 0}, kSize, Pixels(kSize, [](int x, int) { return x == 7; }).data());
  EXPECT_FALSE(tiled.IsOpaque({-0.25f, 0.25f}, {0.75f, 0.75f}))
      << "sampled past its edge, where it wraps round to its clear column";
  EXPECT_TRUE(tiled.IsOpaque({0.25f, 0.25f}, {0.75f, 0.75f}));
}

constexpr Vec2i kRound{64, 64};

TEST(OpaqueTexels, FindsTheOpaqueMiddleOfAPicture) {
  const auto outside = [](float radius) {
    return [radius](int x, int y) { return glm::length(Vec2(x, y) + 0.5f - Vec2(kRound) / 2.f) > radius; };
  };
  OpaqueTexels disc(kRound, false), ring(kRound, false), square(kRound, false);
  disc.Put({0, 0}, kRound, Pixels(kRound, outside(32)).data());
  ring.Put({0, 0}, kRound,
           Pixels(kRound, [](int x, int y) { return std::abs(x - 32) < 8 && std::abs(y - 32) < 8; }).data());
  square.Put({0, 0}, kRound, Pixels(kRound, kNone).data());
  const Vec2 all{1, 1};
  EXPECT_EQ(square.OpaqueMiddle({0, 0}, all), 1);
  EXPECT_EQ(ring.OpaqueMiddle({0, 0}, all), 0) << "with a hole in its middle";
  // A disc's upright middle square is as wide as the disc over the root of two, less filtering's reach.
  const float middle = disc.OpaqueMiddle({0, 0}, all);
  EXPECT_LE(middle, 0.7f);
  EXPECT_GE(middle, 0.6f);
  EXPECT_TRUE(disc.IsOpaque(Vec2(0.5f - middle / 2), Vec2(0.5f + middle / 2)));
  EXPECT_EQ(disc.OpaqueMiddle({0, 0}, {0.25f, 0.25f}), 0) << "of its corner, outside the disc";
}

}  // namespace
}  // namespace korva
