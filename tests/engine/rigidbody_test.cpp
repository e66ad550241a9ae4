/*
 * Gives a free and a kinematic body the same velocities for a second and checks that only the free
 * one moves.
 */
#include "engine/physics/rigidbody.h"

#include "engine/scene/orientation.h"
#include "support/app_test.h"

namespace korva {
namespace {

using RigidbodyTest = AppTest;

TEST_F(RigidbodyTest, OnlyAFreeBodyMovesAndTurnsInTheWorld) {
  const ObjectRef parent = Object::Create("Tilted");
  parent->SetAngle(40);
  const auto free = Make<Rigidbody>("Free", parent), held = Make<Rigidbody>("Held");
  held->isKinematic = true;
  for (const auto& body : {free, held}) {
    body->velocity = {1, 2, 3};
    body->angularVelocity = {0, 90, 0};
  }
  Wait(1);
  EXPECT_LT(glm::distance(free->object()->Position(), Vec3(1, 2, 3)), 1e-3f);
  // The parent's tilt must not bend the motion: 90 degrees about y carry the z axis onto the
  // world's x.
  EXPECT_LT(glm::distance(WorldRotation(*free->object())[2], Vec3(1, 0, 0)), 1e-3f);
  EXPECT_EQ(held->object()->Position(), Vec3(0));
  EXPECT_EQ(held->object()->EulerAngles(), Vec3(0));
}

}  // namespace
}  // namespace korva
