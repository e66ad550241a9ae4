#include "game/shell/facing_camera.h"
#include "game/shell/move_on_mouse.h"
#include "support/ui_test.h"

namespace korva {
namespace {

class CameraMotionTest : public UiTest {
 protected:
  CameraMotionTest() {
    const auto controller = camera->object()->Add<CameraController>();
    controller->GameCamera = controller->UICamera = camera;
    camera->object()->SetPosition(Vec3(0, 10, 0));
  }
};

TEST_F(CameraMotionTest, AnObjectIsDraggedOverTheGroundUnderACameraThatLooksDown) {
  camera->object()->SetEulerAngles({90, 0, 0});
  const auto mover = Make<MoveOnMouse>();
  mover->object()->SetPosition(Vec3(5, 1, 5));
  const auto missBy = [&](Vec3 place) { return glm::distance(mover->object()->Position(), place); };
  Down({100, 200});
  EXPECT_LT(missBy({1, 1, 2}), 1e-3f);
  mover->moveEase = 0.5f;
  MoveTo({500, 200});
  EXPECT_LT(missBy({3, 1, 2}), 1e-3f);

  camera->object()->SetEulerAngles({0, 0, 0});  // Along the plane.
  MoveTo({0, 0});
  EXPECT_LT(missBy({3, 1, 2}), 1e-3f);
}

TEST_F(CameraMotionTest, AnObjectFacesTheCameraUprightUnderATurnedParent) {
  const ObjectRef parent = Object::Create("Parent");
  parent->SetEulerAngles({10, 20, 30});
  Object& sign = *Make<FacingCamera>("Sign", parent)->object();
  sign.SetPosition(Vec3(2, 6, 4));
  Step();
  const glm::mat3 facing = WorldRotation(sign);
  EXPECT_LT(glm::distance(facing[2], Vec3(-2, 4, -4) / 6.f), 1e-3f);
  EXPECT_NEAR(facing[0].y, 0, 1e-3f);
  EXPECT_GT(facing[1].y, 0);
}

}  // namespace
}  // namespace korva
