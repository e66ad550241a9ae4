/*
 * Builds what the game starts with: the controllers that outlast the splash, the sound, and the
 * loading screen itself. The launch options are split between them, with forTesting going to the
 * global controller and progressAtStart to the splash controller. Controllers are added first and
 * the screen last, so that the services exist by the time SplashController does. The functions
 * here only create objects and link them; the movement comes from the components they add.
 */
#include "scenes/splash_scene.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/dont_destroy_controller.h"
#include "game/core/global_controller.h"
#include "game/core/splash_controller.h"
#include "game/core/task_controller.h"
#include "game/shell/change_sprite.h"
#include "game/shell/particle_recycler.h"
#include "game/shell/scrolling_bg.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_progress.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/style.h"
#include "scenes/tables/decor_table.h"
#include "scenes/tables/task_tables.h"

namespace korva {
namespace {

// They wake in this order.
void BuildKeptControllers(const LaunchOptions& options) {
  // One root for all the services, so that the single DontDestroyController on it covers its
  // children too.
  const Node keepAlive = Object::Create("Services");
  keepAlive.Add<DontDestroyController>();
  keepAlive.Group("Global").Add<GlobalController>()->ForTesting = options.forTesting;
  LoadDecorTable(*keepAlive.Group("Decor").Add<AssetController>());
  keepAlive.Group("Data").Add<DataController>();
  const auto tasks = keepAlive.Group("Tasks").Add<TaskController>();
  LoadTaskTables(*tasks);
  // Only after the tables are loaded, so that the check sees the tasks and not an empty
  // controller.
  World::Validate(tasks);
  BuildServices(keepAlive);
}

void BuildSound() {
  const Node node = Object::Create("Sound");
  const auto sound = node.Add<SoundController>();
  // The channels are pointers to the controller's own fields, and each field gets a source of its
  // own. So a new field needs no line here, as long as its list includes it.
  for (auto* channel : sound->EffectChannels()) *channel = node.Add<AudioSource>();
  for (auto* channel : sound->ExclusiveChannels()) *channel = node.Add<AudioSource>();
  sound->musicSource = node.Add<AudioSource>();
  sound->SfxButton = Assets::Clip("button");
}

void BuildBackdrop(Node screen) {
  constexpr Vec2 kTiles{4, 7};  // Enough for the widest and the tallest screen.
  const Node node = screen.Group("Backdrop");
  const auto scroller = node.Add<ScrollingBg>();
  const auto pattern = scroller->bg = node.Add<RawImage>();
  pattern->sprite = Assets::Sprite("splash/pattern");
  pattern->uvRect = {{0, 0}, kTiles};
  // Comes after the sprite and the tiles are set, as the size depends on them.
  pattern->SetNativeSize();
  // Offsets are counted in whole tiles, so one pixel is one part in the tile's width. For a tile
  // 256 wide that is 1 / 256.
  scroller->moveSpeed = 1 / pattern->sprite->size.x;  // A pixel a frame.
}

// Stars that fly out from behind the logo, once.
void BuildOpeningBurst(Node screen) {
  // Centred where the logo is, and added before it, so that the stars come out from behind.
  const Node burst = kit::SparkleBurst(screen, "OpeningBurst", 420).At(0, 220).Scale(1.7f);
  burst.Get<ParticleSystem>()->playOnAwake = true;
  burst.Add<ParticleRecycler>()->e = burst;
}

// A child of the bar, so it keeps its place 130 above the bar wherever that is pinned. It shows
// the first of its four pictures until ChangeSprite takes over.
void BuildHoppingMaki(Node bar) {
  const Node maki = bar.Image("Maki", "splash/maki_0").At(0, 130);
  const auto hop = maki.Add<ChangeSprite>();
  hop->avatar = maki;
  hop->sprites = kit::Sprites("splash/maki", 4);
  hop->duration = 0.13f;
}

void BuildLoadingScreen(float progressAtStart) {
  // An orthographic size is half the height of the view. On a screen 1920 high it becomes 960 /
  // kPixelsPerUnit, so that one world unit covers kPixelsPerUnit pixels on any screen. The canvas
  // below is given this camera, so the camera is made first.
  const auto camera = Object::Create("Camera")->Add<Camera>();
  camera->backgroundColor = style::kBlush;
  // The ads' canvas counts on it.
  Node(camera).FitsScreen([camera](Node) { camera->orthographicSize = Screen::Size().y / kPixelsPerUnit / 2; });
  const Node screen = kit::RootCanvas(ObjectRef(&World::SceneRoot()), "Splash", camera, 0);
  const auto splash = screen.Add<SplashController>();
  splash->canvasScalers.push_back(screen);
  splash->progressAtStart = progressAtStart;

  // From back to front. The rays, the burst, the logo and the twinkles all have their centre at
  // 220, so move them together.
  BuildBackdrop(screen);
  kit::Rays(screen, "Rays", 1500, kWhite).At(0, 220);
  BuildOpeningBurst(screen);
  screen.Image("Logo", "splash/logo").At(0, 220).Plays(kit::Bobbing(18, 2.4f));
  kit::Twinkles(screen, "Twinkles", {940, 900}).At(0, 220).Get<ParticleSystem>()->playOnAwake = true;

  const Node bar = kit::ProgressBar(screen, "LoadingBar", {720, 76}, style::kPink).Pin(Align::kBottom, 0, 330);
  // The percentage's label is reached through loadingBar, so the bar has to be linked first.
  splash->loadingBar = bar;
  splash->loadingBar->txtPercent = bar.Label("Percent", style::kCaption, "0%");
  BuildHoppingMaki(bar);
  // Aligned left, so that the word stands still while the dots come and go.
  splash->txtLoading = bar.Label("Loading", style::kTitle, "Loading").Size(340, 0).Aligned(Align::kLeft).At(50, -100);
}

}  // namespace

// The waiting sign uses the same four pictures and the same background as the splash, so a change
// to either belongs in both places.
void BuildSplashScene(const LaunchOptions& options) {
  // Where the pictures of a screen are still on their way, the splash's hopping roll waits with the player.
  Graphics::SetWaitingSign({style::kBlush, kit::Sprites("splash/maki", 4)});
  BuildKeptControllers(options);
  BuildSound();
  BuildLoadingScreen(options.progressAtStart);
}

}  // namespace korva
