/*
 * Fills a scene with 2000 moving sprites under a mask, a trail, a line, particles and a skeleton,
 * and counts the allocations made while it is stepped and drawn. The graphics device is a stub, so
 * that the count covers the engine's side of drawing. The first frames are allowed to allocate;
 * the frames that follow must get by with what those left behind.
 */
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_mask.h"
#include "support/allocations.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace korva {
namespace {

// A real driver allocates as it pleases.
struct CountingDevice : GraphicsDevice {
  TextureId CreateTexture(Vec2i, const std::uint8_t*, bool) override { return TextureId{1}; }
  void UpdateTexture(TextureId, Vec2i, Vec2i, const std::uint8_t*) override {}
  void DeleteTexture(TextureId) override {}
  void Clear(TextureId, Vec4, std::optional<Rect>) override {}
  // Overwritten by each pass, so the check at the end sees the latest one.
  void Draw(const RenderPass& pass) override { quads = pass.quads.size(); }
  Bitmap ReadPixels(TextureId, Vec2i) override { return {}; }

  std::size_t quads = 0;
};

using SteadyFrame = AppTest;

TEST_F(SteadyFrame, AllocatesNothing) {
  const auto device = std::make_shared<CountingDevice>();
  Graphics::Open([=] { return device; });
  Assets::Open(BakedAssetsFolder(), 0.5f);
  Make<Camera>();
  const SpriteRef picture = MakeSprite(std::make_shared<Texture>(Vec2i(64)));
  const ObjectRef clip = Make<RectMask>();
  clip->SetSize({4, 4});
  for (int i = 0; i < 2000; ++i) {
    const auto sprite = Make<SpriteRenderer>("Sprite", clip);
    sprite->sprite = picture;
    sprite->sortingOrder = i % 7;
    // Every hundredth sprite, 20 in all, reacts to the sprite mask, so that masked and plain
    // sprites mix within the drawing order.
    sprite->maskInteraction = i % 100 ? MaskInteraction::None : MaskInteraction::VisibleOutsideMask;
    Tween::MoveLocalX(sprite, 2, 0.5f).PingPong();
  }
  Make<SpriteMask>()->sprite = picture;
  Make<LineRenderer>()->positions = {{0, 0, 0}, {1, 1, 0}};
  Tween::MoveLocalY(Make<TrailRenderer>(), 5, 1).PingPong();
  const auto particles = Make<ParticleSystem>();
  particles->settings = {.sprites = {picture}, .burst = 20, .rate = 50, .loop = true, .lifetime = {1, 2.5f}};
  particles->Play();
  const auto skeleton = Make<Skeleton>();
  skeleton->rig = Assets::Rig("mystery_bag");
  skeleton->initialAnimation = skeleton->rig->animations.at(0).name;
  for (const std::string& name : skeleton->rig->skins[0].pictures) {
    if (!name.empty()) Assets::Sprite(name)->texture->Upload();  // An atlas that shows later would load then.
  }

  const auto run = [&](int frames) {
    const std::size_t before = AllocationCount();
    for (int i = 0; i < frames; ++i) {
      Step();
      Graphics::DrawFrame();
    }
    return AllocationCount() - before;
  };
  // The warm-up must allocate something, which also shows that the counter is at work.
  EXPECT_GT(run(2), 0u);
  EXPECT_EQ(run(240), 0u);
  // The 2000 sprites alone, at a quad each, would fall short of this, so the quiet frames did draw
  // the other things too.
  EXPECT_GT(device->quads, 2050u);
}

}  // namespace
}  // namespace korva
