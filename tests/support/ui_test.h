// A fixture with a camera, a canvas and a finger. Points are canvas pixels from the middle of the screen.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace korva {

class UiTest : public AppTest {
 protected:
  UiTest() {
    canvas->camera = camera;
    Step();
  }

  ObjectRef Box(std::string name, Vec2 position, Vec2 size, ObjectRef parent = {}) const {
    const ObjectRef box = Object::Create(std::move(name), parent ? parent : ObjectRef(canvas));
    box->anchoredPosition = Vec3(position, 0);
    box->sizeDelta = size;
    return box;
  }
  // A box that catches presses.
  ObjectRef Target(std::string name, Vec2 position, Vec2 size, ObjectRef parent = {}) const {
    const ObjectRef box = Box(std::move(name), position, size, parent);
    box->Add<Image>()->raycastTarget = true;
    return box;
  }

  static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.f; }
  void Down(Vec2 point) {
    Input::QueueDown(OnScreen(point));
    Step();
  }
  void MoveTo(Vec2 point, int frames = 1) {
    const Vec2 from = Input::PointerPosition();
    for (int i = 1; i <= frames; ++i) {
      Input::QueueMove(Lerp(from, OnScreen(point), static_cast<float>(i) / frames));
      Step();
    }
  }
  void Up() {
    Input::QueueUp();
    Step();
  }
  // Within one frame.
  void Tap(Vec2 point) {
    Input::QueueDown(OnScreen(point));
    Up();
  }

  Ref<Camera> camera = Make<Camera>("Camera");
  Ref<Canvas> canvas = Make<Canvas>("Canvas");
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace korva
