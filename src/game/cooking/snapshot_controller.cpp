#include "game/cooking/snapshot_controller.h"

#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/scene/screen.h"
#include "game/core/global_controller.h"
#include "game/shell/camera_controller.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

int SnapshotLayer() {
  const int layer = Layers::Find(SnapshotController::kLayerName);
  if (layer == Layers::kNone) throw std::invalid_argument("no layer is named for snapshots");
  return layer;
}

// Moves an object and all under it to a layer, and gives it back its layers and its place at the end of the scope.
class Sitting {
 public:
  Sitting(Object& sitter, int layer)
      : sitter_(sitter), position_(sitter.anchoredPosition), angles_(sitter.EulerAngles()), scale_(sitter.localScale) {
    sitter.Visit([&](Object& each) { layers_.emplace_back(&each, std::exchange(each.layer, layer)); });
  }
  Sitting(const Sitting&) = delete;
  ~Sitting() {
    for (const auto& [object, layer] : layers_) object->layer = layer;
    sitter_.anchoredPosition = position_;
    sitter_.SetEulerAngles(angles_);
    sitter_.localScale = scale_;
  }

 private:
  Object& sitter_;
  Vec3 position_, angles_, scale_;
  std::vector<std::pair<Object*, int>> layers_;
};

}  // namespace

Routine SnapshotController::CoMakeCamera() {
  co_await WaitFrame{};  // The cameras and canvases have fitted themselves to the screen by then.
  const LayerMask seen = Layers::MaskOf(SnapshotLayer());
  snapshotCamera = Object::Create("Snapshot Camera")->Add<Camera>();
  snapshotCamera->SetEnabled(false);
  snapshotCamera->cullingMask = seen;
  FitToScreen();
}

void SnapshotController::FitToScreen() {
  fittedTo = Screen::Size();
  snapshotCamera->orthographicSize = CameraController::Instance()->GameCamera->orthographicSize;
  // One side is held at the design's size, so the other tells how far the screen departs from it.
  const Vec2 stretch = Hub().UIRect->Size() / GlobalController::ScreenResolution;
  ratio = std::max(stretch.x, stretch.y);
}

TextureRef SnapshotController::TakeSnapshot(ObjectRef g, Vec2i captureSize) {
  if (!g || !g->IsActiveInHierarchy()) throw std::invalid_argument("only an object in the scene can be photographed");
  if (snapshotCamera && fittedTo != Screen::Size()) FitToScreen();
  const Vec2 uiSize = Hub().UIRect->Size();
  const Vec2i size = glm::min(Vec2i(ratio * Vec2(captureSize)), Vec2i(uiSize));

  const Sitting sitting(*g, SnapshotLayer());
  g->SetPosition(snapshotCamera->object()->Position() + position);
  g->SetEulerAngles(rotation);
  g->localScale = scale;
  snapshotCamera->backgroundColor = backgroundColor;
  // Only the middle of the picture is kept, so only that is drawn.
  return snapshotCamera->Render(uiSize, (uiSize - Vec2(size)) / 2.f, size);
}

}  // namespace korva
