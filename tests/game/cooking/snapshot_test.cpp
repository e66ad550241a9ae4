// The photos of the plate and its slices, as they are really drawn.
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/cooking/kitchen.h"
#include "game/cooking/snapshot_controller.h"

namespace korva {
namespace {

TextureRef PlatePhoto(const Kitchen& kitchen) { return kitchen.Find<RawImage>("FinishedPlate/Room/Photo")->texture; }
// The photo is the first of the sprites that show the slice being eaten.
TextureRef SlicePhoto(const Kitchen& kitchen, int slice) {
  return kitchen.game->Result().at(slice).EatingStateSprites.at(0)->texture;
}

// The size of what is not transparent, which must not touch an edge.
Vec2 SubjectSize(Texture& photo) {
  const Bitmap bitmap = photo.Read();
  // Starts inside out, from the far corner to the origin, so that the first visible pixel sets all
  // four sides.
  Rect subject{bitmap.size, {0, 0}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // A pixel has four bytes, and the last one is its alpha.
      if (bitmap.pixels[4 * (y * bitmap.size.x + x) + 3] > 0) subject = subject.Union({{x, y}, {x + 1, y + 1}});
    }
  }
  // Cutting a one-pixel border off the picture must not change the subject.
  EXPECT_EQ(subject.Intersection({{1, 1}, bitmap.size - 1}), subject) << "it is cut off";
  return subject.Size();
}

TEST(Snapshot, PhotosAreWholeAndOfOneSizeOnEveryScreen) {
  // The ratio is by how much the slice photo outgrows captureSizeSushiSlice. For 270 by 630 it
  // equals (630 / 270) / (960 / 540) = 1.3125. The subject's own width must stay the same on each
  // screen.
  const std::pair<Vec2i, float> kScreens[] = {{{540, 960}, 1}, {{270, 630}, 1.3125f}, {{1500, 1200}, 4 / 3.f}};
  for (const auto& [size, ratio] : kScreens) {
    SCOPED_TRACE(size.x);
    Kitchen kitchen({.day = 2, .forTesting = true, .size = size});
    kitchen.MakePlate({.topping = id::kWasabi});
    EXPECT_EQ(SlicePhoto(kitchen, 0)->size(), Vec2i(Vec2(kitchen.game->captureSizeSushiSlice) * ratio));
    EXPECT_NEAR(SubjectSize(*PlatePhoto(kitchen)).x, 794, 6);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(SubjectSize(*SlicePhoto(kitchen, i)).x, 192, 4);
  }
}

TEST(Snapshot, EveryLayerOfTheRollShowsInASlice) {
  const auto photoOf = [](const Recipe& recipe) {
    Kitchen kitchen({.day = 2, .forTesting = true});
    kitchen.MakePlate(recipe);
    return SlicePhoto(kitchen, 5)->Read().pixels;
  };
  const auto plain = photoOf({});
  // Each recipe differs from the plain one in a single layer.
  for (const Recipe& other :
       {Recipe{.wrap = id::kSalmonWrap}, Recipe{.rice = id::kBrownRice},
        Recipe{.fillings = {id::kTuna, id::kCucumber, id::kHerring}}, Recipe{.topping = id::kWasabi}}) {
    const auto photo = photoOf(other);
    int changedBytes = 0;
    // Small differences in shade do not count; at() throws if the photos differ in size.
    for (std::size_t i = 0; i < plain.size(); ++i) changedBytes += std::abs(plain[i] - photo.at(i)) > 40;
    EXPECT_GT(changedBytes, 1000);
  }
}

TEST(Snapshot, LeavesItsSubjectAsItWasAndKeepsNoPhoto) {
  Kitchen kitchen({.day = 2});
  const ObjectRef mat = kitchen.Find("Worktop/Mat");
  // Unusual values, so that a reset to the defaults would be noticed.
  mat->SetAngle(30);
  mat->SetScale(2);
  mat->SetLocalPosition(Vec2(1, 2));
  const std::size_t before = kitchen.Stats().textureBytes;

  TextureRef photo = SnapshotController::Instance()->TakeSnapshot(mat, {5000, 400});
  EXPECT_EQ(photo->size(), Vec2i(1080, 400)) << "no wider than the screen";
  EXPECT_EQ(std::tuple(mat->Angle(), mat->localScale, mat->LocalPosition(), mat->layer),
            std::tuple(30.f, Vec3(2), Vec3(1, 2, 0), 0));
  photo.reset();
  // With the last reference gone the memory must be back, so the controller holds no copy.
  EXPECT_EQ(Texture::BytesInUse(), before);
  EXPECT_THROW(SnapshotController::Instance()->TakeSnapshot(kitchen.game->ingredientAvatar, {10, 10}),
               std::invalid_argument);
}

}  // namespace
}  // namespace korva
