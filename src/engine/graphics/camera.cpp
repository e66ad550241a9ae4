/*
 * Keeps the enabled cameras in a list and maps between the world and pixels for each. All sorts
 * that list in place by depth. WorldToPixels is the base of the rest: the screen conversions apply
 * it or its inverse at the screen's size, and Render shifts it to the block it draws.
 */
#include "engine/graphics/camera.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace korva {
namespace {

PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

void Camera::OnEnable() { cameras->push_back(this); }

void Camera::OnDisable() { std::erase(*cameras, Ref(this)); }

const std::vector<Ref<Camera>>& Camera::All() {
  // An insertion sort: stable, and it does not allocate.
  const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
  // Depth is a public field that can change at any time, so each call sorts anew. A camera goes
  // behind those of equal or lower depth: 0, 2, 1 becomes 0, 1, 2.
  for (auto next = cameras->begin(); next != cameras->end(); ++next) {
    std::rotate(ranges::upper_bound(cameras->begin(), next, depthOf(*next), {}, depthOf), next, next + 1);
  }
  return cameras;
}

Affine Camera::WorldToPixels(Vec2 pictureSize) const {
  const Affine place = object()->WorldMatrix();
  // Takes the direction of the object's x axis and drops its length, so the object's scale does
  // not zoom the view.
  const Vec2 heading = place.IsFlat() ? Vec2(1, 0) : glm::normalize(place.x);
  // Negating y mirrors the heading, so the picture turns against the camera's own turn. At an
  // orthographicSize of 9.6, a picture 1920 pixels high gets 1920 / 19.2 = 100 pixels a unit.
  Affine view = Affine::From({0, 0}, heading * Vec2(1, -1), Vec2(pictureSize.y / (2 * orthographicSize)));
  // Puts the camera's position in the middle of the picture.
  view.origin = pictureSize / 2.f - view.Direction(place.origin);
  return view;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
  return {WorldToPixels(Screen::Size()).Inverse() * screenPoint, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec2 worldPoint) const { return WorldToPixels(Screen::Size()) * worldPoint; }

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Vec3 position = object()->Position(), angles = object()->EulerAngles();
  // The turn about z is already in the world point; the one about x comes next, and the one about y last.
  const auto tilt = [&](Vec3 v) {
    const Vec2 yz = Affine::From({0, 0}, angles.x, {1, 1}) * Vec2(v.y, v.z);
    const Vec2 zx = Affine::From({0, 0}, angles.y, {1, 1}) * Vec2(yz.y, v.x);
    return Vec3(zx.y, yz.x, zx.x);
  };
  const Vec2 offset = ScreenToWorldPoint(screenPoint) - position;
  return {position + tilt({offset, 0}), tilt({0, 0, 1})};
}

TextureRef Camera::Render(Vec2i pictureSize, Vec2i blockCorner, Vec2i blockSize) const {
  if (blockSize.x <= 0 || blockSize.y <= 0) throw std::invalid_argument("a photograph must have a size");
  Affine view = WorldToPixels(pictureSize);
  // With a corner of {100, 50}, that pixel of the whole picture becomes the block's {0, 0}, at an
  // unchanged scale.
  view.origin -= Vec2(blockCorner);
  return Graphics::Photograph(view, cullingMask, backgroundColor, blockSize);
}

}  // namespace korva
