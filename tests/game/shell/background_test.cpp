/*
 * Drives the moving and recoloured backgrounds frame by frame and compares the texture windows,
 * offsets, positions and colours they leave behind. The two scrolling tests build their objects
 * through one helper. In the following test a first frame has to run before the shared target
 * moves, because the expected figures are distances from where the target stood then. The colour
 * test begins with empty lists and fills them later.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/shell/far_moving_background.h"
#include "game/shell/gradient_background.h"
#include "game/shell/plane_background.h"
#include "game/shell/scrolling_bg.h"
#include "game/shell/scrolling_mesh.h"
#include "support/ui_test.h"

namespace korva {
namespace {

class BackgroundTest : public UiTest {
 protected:
  Ref<ScrollingBg> Scroller(ObjectRef follows = {}) {
    const auto scroller = Box("Backdrop", {0, 0}, {1080, 2160})->Add<ScrollingBg>();
    scroller->bg = scroller->object()->Add<RawImage>();
    scroller->target = follows;
    return scroller;
  }

  // At this ratio a background as long as the screen is wide slides 0.05 for a unit.
  static constexpr float kFollowRatio = 0.05f * 5.625f;
  ObjectRef target = Object::Create("Target");
};

TEST_F(BackgroundTest, ScrollsAtItsSpeedAndWrapsFarBack) {
  const auto scroller = Scroller();
  // A reference, so it shows the component's own window after a frame, and the write to min.x
  // below reaches the component.
  Rect& window = scroller->bg->uvRect;
  scroller->moveSpeed = 0.3f;
  // 0.9 + 0.3 would pass 1, so the window starts again at -2.2 and goes on by 0.3 to -1.9.
  for (const float x : {0.3f, 0.6f, 0.9f, -2.2f, -1.9f}) {
    Step();
    EXPECT_THAT(window.min, IsAbout(x, 0));
    EXPECT_THAT(window.Size(), IsAbout(1, 1));
  }
  scroller->SetNumTextures(4);
  window.min.x = 0.8f;
  Step();
  EXPECT_THAT(window.min, IsAbout(-1.85f, 0));
  scroller->SetSpeedByTime(540);
  EXPECT_FLOAT_EQ(scroller->moveSpeed, 0.01f);
}

TEST_F(BackgroundTest, FollowsATargetAlongOneAxis) {
  target->SetPosition(Vec2(7, 7));
  const auto across = Scroller(target), up = Scroller(target), late = Scroller();
  across->targetFollowRatio = up->targetFollowRatio = kFollowRatio;
  up->scrollingDirection = Direction::Vertical;
  late->moveSpeed = 0;

  const auto mesh = Make<ScrollingMesh>();
  mesh->meshRenderer = mesh->object()->Add<MeshRenderer>();
  mesh->object()->SetScale(1080);
  mesh->target = target;
  mesh->targetFollowRatio = kFollowRatio;
  const MaterialRef shared = mesh->meshRenderer->sharedMaterial;
  shared->textureOffset = {0.5f, 0.5f};

  const auto far = Make<FarMovingBackground>();
  far->anchor = target;

  Step();
  late->target = target;
  target->SetPosition(Vec2(7 + 30, 7 - 5));
  Step(2);
  // The target went (30, -5) from (7, 7), and 30 * 0.05 = 1.5. Counting from the origin would give
  // 37 * 0.05 = 1.85.
  EXPECT_THAT(across->bg->uvRect.min, IsAbout(1.5f, 0));
  // Along this axis the background is 2160 long, twice 1080, so a unit slides it by 0.1 and -5
  // gives -0.5.
  EXPECT_THAT(up->bg->uvRect.min, IsAbout(0, -0.5f));
  // Its target was assigned after the first frame, and the window does not move with it.
  EXPECT_THAT(late->bg->uvRect.min, IsAbout(0, 0));
  // The slide is added to the offset the material began with, 0.5 + 1.5 = 2, and the other axis
  // keeps its 0.5.
  EXPECT_THAT(shared->textureOffset, IsAbout(2, 0.5f));
  EXPECT_THAT(far->object()->Position(), IsAbout(3, -0.5f));
}

TEST_F(BackgroundTest, PicksColoursInPairsAndLeavesSharedMaterialsAlone) {
  const Color day = Color::Hex(0x88CCFF), dusk = Color::Hex(0xFF8844), night = Color::Hex(0x112244);
  const auto gradient = Make<GradientBackground>();
  gradient->bgCamera = camera;
  gradient->skyline = Make<SpriteRenderer>();
  const auto plane = Make<PlaneBackground>();
  plane->planeMesh = Make<MeshRenderer>();
  plane->background = Make<SpriteRenderer>();
  plane->autoStart = true;
  const MaterialRef shared = plane->planeMesh->sharedMaterial;
  camera->backgroundColor = night;
  // With no pairs to choose from, a frame must leave the colours alone, even with autoStart on.
  Step();
  EXPECT_EQ(camera->backgroundColor, night);
  EXPECT_EQ(gradient->skyline->color, kWhite);
  EXPECT_EQ(plane->planeMesh->material().color, kWhite);
  EXPECT_FALSE(plane->background->sprite);

  plane->colorSpritePairs = {{std::make_shared<Sprite>(), dusk}};
  plane->ChangeColor();
  EXPECT_EQ(plane->planeMesh->material().color, dusk);
  EXPECT_TRUE(plane->background->sprite);
  // The colour went into the renderer's own material; written to the shared one, it would recolour
  // whatever else uses that.
  EXPECT_EQ(shared->color, kWhite);

  gradient->colorPairs = {{day, dusk}, {night, day}};
  int nights = 0;
  for (int i = 0; i < 40; ++i) {
    gradient->ChangeColor();
    const bool isNight = camera->backgroundColor == night;
    // A pair is taken whole: night on the camera goes with day on the skyline, and day with dusk.
    EXPECT_EQ(gradient->skyline->color, isNight ? day : dusk);
    nights += isNight;
  }
  // Two equally likely pairs give 20 of 40 with a deviation of about 3.2, so a margin of 12 hardly
  // ever fails by chance.
  EXPECT_NEAR(nights, 20, 12);
}

}  // namespace
}  // namespace korva
