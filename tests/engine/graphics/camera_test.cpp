/*
 * Checks a camera's conversions between screen and world, and its rays, against points worked out
 * by hand for a view centred on pixel (540, 960).
 */
#include "engine/graphics/camera.h"

#include "support/app_test.h"

namespace korva {
namespace {

using CameraTest = AppTest;

TEST_F(CameraTest, PointsAndRaysFollowItsPlaceSizeAndAngles) {
  const auto camera = Make<Camera>();
  camera->object()->SetPosition(Vec3(1, 2, -10));
  camera->orthographicSize = 4.8f;
  // The upper half, 960 pixels, spans 4.8 units, so 200 pixels make one: this pixel lies 1 right
  // of and 4.8 above (1, 2).
  EXPECT_LT(glm::distance(camera->ScreenToWorldPoint({740, 1920}), Vec3(2, 6.8f, 0)), 1e-4f);
  camera->object()->SetAngle(90);
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1, 3}), Vec2(740, 960)), 1e-2f);

  const Plane floor{{0, 1, 0}, {0, 0, 0}};
  EXPECT_FALSE(floor.Raycast(camera->ScreenPointToRay({540, 960})));
  camera->object()->SetEulerAngles({45, 0, 0});  // Looks down.
  const Ray ray = camera->ScreenPointToRay({740, 960});
  EXPECT_LT(glm::distance(ray.GetPoint(floor.Raycast(ray).value()), Vec3(2, 0, -8)), 1e-4f);
}

}  // namespace
}  // namespace korva
