// A fixture with a running, empty app on an in-memory platform. To drive the game by its screen, use Playtest instead.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "support/expect_error.h"

namespace korva {

class AppTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(kFrame);
  }
  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // Quits, and starts again on `platform` as it is now, with the same files.
  void Relaunch() { app.emplace(platform); }

  // A new object with one component.
  template <class T>
  static Ref<T> Make(std::string name = "Object", ObjectRef parent = {}) {
    return Object::Create(std::move(name), parent)->Add<T>();
  }

  Platform platform;
  std::optional<App> app{std::in_place, platform};
};

}  // namespace korva
