#include "engine/graphics/graphics.h"

#include <deque>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/screen.h"

namespace korva::Graphics {
namespace {

constexpr Color kGround = Color::Hex(0x2E2226);
// Frames at most that a curtain waits for what it hides: past them, what has not come is finished as it is drawn.
constexpr int kLongestHoldBack = 120;
// Of the waiting sign: so many frames show each of its pictures.
constexpr int kFramesASign = 8;

// One camera's share of a picture.
struct View {
  TextureId target;
  Rect viewport;
  Affine worldToPixels;
  LayerMask layers;
  int first = 0;  // What comes before it in the draw list is hidden.
};

// Draws views of the scene. It keeps its buffers from frame to frame.
class Studio {
 public:
  void Gather() {
    list_.Gather();
    if (!list_.maskedLayers()) masks_.clear();
    masksUsed_ = 0;
  }

  const DrawList& list() const { return list_; }

  // Over the whole picture: the ground, and the sign in its middle. `frame` picks the sign's picture.
  int Cover(TextureId target, const Rect& viewport, const Affine& screenToPixels, const WaitingSign& sign, int frame) {
    batcher_.Begin(viewport.Size());
    Painter painter(batcher_, screenToPixels);
    const Rect screen{{0, 0}, Screen::Size()};
    const Placement placement{.rect = screen};
    painter.Begin(placement, MaskInteraction::None);
    painter.Quad(nullptr, screen, kWholeTexture, sign.ground);
    if (!sign.frames.empty()) {
      const Sprite& picture = *sign.frames[static_cast<std::size_t>(frame) % sign.frames.size()];
      painter.Picture(picture, Affine::From(screen.Center(), Vec2(1, 0), Vec2(1)), kWhite);
    }
    return batcher_.Flush(target, viewport);
  }

  // Returns the number of draw calls.
  int Draw(const View& view) {
    int calls = 0;
    TextureId mask = TextureId::None;
    if (list_.maskedLayers() & view.layers) {
      // Masks are drawn into a texture: that needs no stencil buffer, and their edges stay smooth. Each view of a
      // picture has its own, so that a device may hold back a view's drawing until the picture is complete.
      const Vec2i size = view.viewport.Size();
      if (masksUsed_ == masks_.size()) masks_.emplace_back();
      std::optional<Texture>& own = masks_[masksUsed_++];
      if (!own || own->size() != size) own.emplace(size);
      mask = own->Upload();
      Device()->Clear(mask, Vec4(0));
      Paint(view, true);
      calls += batcher_.Flush(mask, batcher_.area());
    }
    Paint(view, false);
    return calls + batcher_.Flush(view.target, view.viewport, mask);
  }

  // Paints the view without drawing it, and adds the textures that it would draw with.
  void FindTextures(const View& view, std::vector<Texture*>& textures) {
    Paint(view, false);
    batcher_.VisitTextures([&](Texture* texture) {
      if (texture) textures.push_back(texture);
    });
  }

 private:
  void Paint(const View& view, bool paintsMasks) {
    batcher_.Begin(view.viewport.Size());
    Painter painter(batcher_, view.worldToPixels);
    list_.Visit(view.layers, paintsMasks ? 0 : view.first, [&](const DrawList::Item& item) {
      Renderer& renderer = *item.renderer;
      if (renderer.IsMask() != paintsMasks) return;
      painter.Begin(item.placement, paintsMasks ? MaskInteraction::None : renderer.maskInteraction);
      Guarded(renderer, [&] { renderer.Draw(painter); });
    });
  }

  DrawList list_;
  Batcher batcher_;
  std::deque<std::optional<Texture>> masks_;
  std::size_t masksUsed_ = 0;
};

struct State {
  std::function<std::shared_ptr<GraphicsDevice>()> makeDevice;
  std::shared_ptr<GraphicsDevice> device;
  std::unique_ptr<Studio> studio;
  int drawCalls = 0, framesDrawn = 0, coveredFrames = 0;
  WaitingSign sign;
  bool isCovered = false;
  bool isHoldingBack = false;
  int framesHeldBack = 0;
  std::vector<Texture*> revealed;  // Kept from frame to frame, so that it does not allocate.
};
PerRun<State> graphics;

Studio& GatherScene() {
  if (!graphics->studio) graphics->studio = std::make_unique<Studio>();
  graphics->studio->Gather();
  return *graphics->studio;
}

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

// The viewport is whole pixels, so the screen is stretched a hair to fill it.
Affine ScreenToPixels(const Rect& viewport) {
  return Affine::From({0, 0}, Vec2(1, 0), viewport.Size() / Screen::Size());
}

// Calls `draw` with each camera's view and the place of what it shows first, as a backdrop hides what lies behind.
template <class Draw>
void VisitViews(const DrawList& list, DrawList::Curtains curtains, Draw&& draw) {
  const auto& cameras = Camera::All();
  const Rect viewport = Screen::Viewport();
  const Affine screenToPixels = ScreenToPixels(viewport);
  const auto view = [&](const Affine& worldToScreen, LayerMask layers) {
    draw(screenToPixels * worldToScreen, layers, list.FindBackdrop(layers, curtains).value_or(0));
  };
  // A backdrop also hides all that the cameras before its own see.
  std::size_t firstCamera = 0;
  for (std::size_t i = 1; i < cameras.size(); ++i) {
    if (list.FindBackdrop(cameras[i]->cullingMask, curtains)) firstCamera = i;
  }
  for (const auto& camera : std::span(cameras).subspan(firstCamera))
    view(camera->WorldToPixels(Screen::Size()), camera->cullingMask);
  if (cameras.empty()) view(Affine::From(Screen::Size() / 2.f, Vec2(1, 0), Vec2(kPixelsPerUnit)), Layers::kAll);
}

// Whether a curtain hides the screen: the foremost backdrop, over all cameras, is one.
bool IsCurtained(const DrawList& list) {
  const auto& cameras = Camera::All();
  for (std::size_t i = cameras.size(); i-- > 0;) {
    if (const auto place = list.FindBackdrop(cameras[i]->cullingMask)) return list.At(*place).renderer->isCurtain;
  }
  const auto place = cameras.empty() ? list.FindBackdrop(Layers::kAll) : std::nullopt;
  return place && list.At(*place).renderer->isCurtain;
}

// While a curtain hides the screen, asks for the pages of what it will show when lifted. Returns whether any of them
// is still on its way.
bool IsRevealedScreenLoading(Studio& studio, TextureId target) {
  if (!IsCurtained(studio.list())) return false;
  std::vector<Texture*>& textures = graphics->revealed;
  textures.clear();
  VisitViews(studio.list(), DrawList::Curtains::kLifted, [&](const Affine& worldToPixels, LayerMask layers, int first) {
    studio.FindTextures({target, Screen::Viewport(), worldToPixels, layers, first}, textures);
  });
  return !Assets::LoadAhead(textures);
}

void DrawScreen(TextureId target) {
  const auto& cameras = Camera::All();
  const Rect viewport = Screen::Viewport();
  const Vec4 background = (cameras.empty() ? kGround : cameras.front()->backgroundColor.WithAlpha(1)).Vector();
  if (viewport.Size() == Vec2(Screen::WindowSize())) {
    Device()->Clear(target, background);
  } else {
    Device()->Clear(target, kGround.Vector());
    Device()->Clear(target, background, viewport);
  }

  Studio& studio = GatherScene();
  graphics->drawCalls = 0;
  VisitViews(studio.list(), DrawList::Curtains::kHide, [&](const Affine& worldToPixels, LayerMask layers, int first) {
    graphics->drawCalls += studio.Draw({target, viewport, worldToPixels, layers, first});
  });
  // A picture that is still on its way has drawn nothing: the frame is not shown as it is.
  graphics->isCovered = Texture::TakeAwaitedDraws() > 0 || Assets::IsHolding();
  if (graphics->isCovered) {
    graphics->drawCalls += studio.Cover(target, viewport, ScreenToPixels(viewport), graphics->sign,
                                        graphics->coveredFrames++ / kFramesASign);
  }
}

}  // namespace

void Open(std::function<std::shared_ptr<GraphicsDevice>()> makeDevice) { graphics->makeDevice = std::move(makeDevice); }

void SetWaitingSign(WaitingSign sign) { graphics->sign = std::move(sign); }

bool IsCovered() { return graphics->isCovered; }

const std::shared_ptr<GraphicsDevice>& Device() {
  if (!graphics->device && graphics->makeDevice) graphics->device = graphics->makeDevice();
  if (!graphics->device) throw std::runtime_error("there is no graphics device to draw with");
  return graphics->device;
}

void DrawFrame() {
  DrawScreen(TextureId::None);
  bool isLoading = IsRevealedScreenLoading(*graphics->studio, TextureId::None);
  Device()->FinishFrame();
  if (++graphics->framesDrawn == 2) Device()->Prepare();  // After the first picture, which must not wait for it.
  Assets::AfterFrame(graphics->isCovered || graphics->isHoldingBack);
  // What this frame's share of the uploads finished no longer keeps the game waiting.
  isLoading = isLoading && !Assets::LoadAhead(graphics->revealed);
  graphics->framesHeldBack = isLoading ? graphics->framesHeldBack + 1 : 0;
  graphics->isHoldingBack = isLoading && graphics->framesHeldBack <= kLongestHoldBack;
}

bool TakeHoldBack() { return std::exchange(graphics->isHoldingBack, false); }

Bitmap Screenshot() {
  Texture picture(Screen::WindowSize());
  DrawScreen(picture.Upload());
  return picture.Read();
}

TextureRef Photograph(const Affine& worldToPixels, LayerMask layers, Color background, Vec2i size) {
  auto photo = std::make_shared<Texture>(size);
  const TextureId target = photo->Upload();
  if (background.a > 0) Device()->Clear(target, Premultiplied(background));
  GatherScene().Draw({target, {{0, 0}, size}, worldToPixels, layers});
  return photo;
}

int DrawCalls() { return graphics->drawCalls; }

}  // namespace korva::Graphics
