// Lengths are world units, but for the counter, which is a canvas.
#include "scenes/cooking/sushi_kitchen.h"

#include "engine/scene/screen.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/cooking/cut_point.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/core/food_data_controller.h"
#include "game/live/spine_anim_controller.h"
#include "scenes/cooking/log_body_renderer.h"
#include "scenes/cooking/sushi_cutter.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/shown_while.h"
#include "scenes/kit/world_sprite.h"

namespace korva {
namespace {

// Sorting orders. The game gives what is laid 0 to 5, and the slices 2 to 13.
constexpr int kCounterOrder = -50, kMatOrder = -3, kBoardOrder = -2, kPlateOrder = -1, kLogOrder = 2;
// The roller at 20 covers the slices, which the game sorts no higher than 13, and effects at 30
// are drawn over the roller. The faces, their fillings and the topping use kLogOrder + 1, so they
// lie on the log's side.
constexpr int kRollerOrder = 20, kEffectOrder = 30;

constexpr float kWorktopY = 0.7f;
// Each of these sizes a kPlaces table, in BuildFace and in BuildPlate, so a new count needs as
// many places there. kSlices also spaces the cuts: 6.6 / 6 makes a slice 1.1 wide.
constexpr int kFillings = 3, kSlices = 6;
constexpr Vec2 kLogSize{6.6f, 1.9f};
constexpr float kLogY = -2;      // Where the mat's roller comes to rest.
constexpr float kTipping = 2;    // A face is this much wider on the plate than on the log.
constexpr float kFaceY = 0.33f;  // On an upright slice.

// Hangs from the root and not from the worktop, so neither kWorktopY nor kWorktopScale touches it.
void BuildCounter(SushiRollGame& game, Node root) {
  const Node counter = kit::RootCanvas(root, "Counter", {}, kCounterOrder);
  game.canvasBackground = counter;
  game.canvasBackgroundScaler = counter;
  counter.Image("Wood", "kitchen/counter").Tiled().Fill(-4).Backdrop();

  // These are cleared away while the board and the plate need their room.
  const auto hasRoom = [game = Ref<SushiRollGame>(&game)] {
    constexpr float kRoomyScreen = 2450;
    // The board is looked up at each call and not captured, because BuildCuts makes it only after
    // the counter is built. On a screen of 2450 or more the first test settles it and the board
    // isn't read at all.
    return Screen::Size().y >= kRoomyScreen || Node(game->cuttingBoard).Get<Renderer>()->color.a < 0.2f;
  };
  // What hangs from this group comes and goes with hasRoom. The napkin, the tea, the avocado, the
  // second cucumbers and the ledge hang from the counter itself and stay.
  const Node cleared = kit::ShownWhile(counter.Group("Supplies").Fill(), hasRoom, 0.2f);

  // At shares of the height, so that a long screen spreads them out.
  constexpr Vec2 kFarLeft{0, 0.815f}, kFarRight{1, 0.815f}, kNearLeft{0, 0.14f}, kNearRight{1, 0.14f};
  // The x and y are offsets from the anchor, so things on the right side have a negative x to come
  // inwards from the edge.
  cleared.Image("RiceTub", "kitchen/rice_tub").Pin(kFarLeft, 90, 20);
  cleared.Image("Relishes", "kitchen/relishes").Pin(kFarRight, -110, 0).Angle(-12);
  cleared.Image("Soy", "kitchen/soy_dish").Pin(kFarRight, -350, 0).Scale(0.85f);
  cleared.Image("Cucumbers", "kitchen/cucumbers").Pin(kFarLeft, 440, -5).Scale(0.85f);
  counter.Image("Napkin", "kitchen/napkin").Pin(kNearLeft, 60, 0).Angle(-14);
  counter.Image("Tea", "kitchen/tea").Pin(kNearRight, -70, -20);
  cleared.Image("Lemon", "kitchen/lemon").Pin(kNearRight, -70, 280);
  // Only a wide screen shows these.
  counter.Image("Avocado", "kitchen/avocado").At(-650, 40).Angle(20);
  counter.Image("MoreCucumbers", "kitchen/cucumbers").At(640, 130).Angle(70);
  // Pin has to come before FillWidth: it draws both anchors together at the top, and FillWidth
  // then spreads only their x. The margin of -4 makes the ledge 8 wider than the canvas, so that
  // no gap shows at the sides.
  counter.Image("Ledge", "kitchen/ledge").Tiled().Pin(Align::kTop, 0, -96).FillWidth(200, -4);
}

void BuildMat(SushiRollGame& game, Node worktop) {
  game.bambooSushiMat = kit::WorldSkeleton(worktop, "Mat", "sushi_mat", kMatOrder);
  game.bambooSushiRollPart = kit::WorldSkeleton(worktop, "Roller", "sushi_mat_roller", kRollerOrder);
  game.rollOpenDelay = 0.25f;

  // All that is on the near side of the roller.
  const Node mask = worktop.Group("MatMask");
  game.bambooSushiRollMatMask = mask;
  // The mask rides on the roller's bone, so its edge moves along as the roller does. The log's
  // body, which BuildLog makes visible only inside a mask, is uncovered by this.
  const auto follower = mask.Add<BoneFollower>();
  follower->skeleton = game.bambooSushiRollPart->GetSkeleton();
  follower->bone = "roller";
  // Lowered by half its height of 7, so that the upper edge lies on the bone and the rest reaches
  // towards the near side.
  mask.Group("Shape").At(0, -3.5f).Add<SpriteMask>()->size = {9, 7};
}

void BuildLayers(SushiRollGame& game, Node worktop) {
  // This list and ingredientFields run in parallel, by layer: one sheet of nori, one of rice,
  // three fillings and a topping for each of the six slices. A new layer needs an entry in both.
  game.maxIngredientsForLayer = {1, 1, kFillings, kSlices};
  game.ingredientFields = {worktop.Group("Nori"), worktop.Group("Rice"), worktop.Group("Fillings").At(0, 1.1f),
                           worktop.Group("Toppings")};
  game.fillingSpacing = 1.1f;
  // The FoodDataController must exist by now. BuildGameScene makes it in BuildControllers, ahead
  // of the screens.
  game.noriIngredientName = FoodDataController::Instance()->unlistedRiceName;
  game.ingredientAvatar = kit::WorldSprite(worktop, "Slot", {}, 0).Inactive();
  game.fillingBowlPrefab = kit::WorldSkeleton(worktop, "Bowl", "filling_bowl", 0).Inactive();
}

// The face lies on its side until the slice is turned up, so the fillings are turned the other way.
void BuildFace(RolledSushi& log, Node face) {
  constexpr Vec2 kForeshortening{0.59f, 1};
  constexpr Vec2 kPlaces[kFillings] = {{0.12f, 0.35f}, {0.12f, -0.35f}, {-0.35f, 0}};
  const Node inside = face.Group("Inside");
  // This multiplies with the face's own x scale, which BuildLog sets to 1 / kTipping. On the log
  // the inside is thus 0.5 * 0.59 = 0.295 wide, and 0.59 once the face is at full width.
  inside->localScale = {kForeshortening, 1};
  log.riceFace = kit::WorldSprite(inside, "Rice", {}, kLogOrder + 1).Scale(0.985f);
  // Adds one sprite for each filling that the layer can take, so an index into fillingFaces is
  // also an index into kPlaces.
  for (Vec2 place : kPlaces) {
    log.fillingFaces.push_back(kit::WorldSprite(inside, "Filling", {}, kLogOrder + 1).At(place.x, place.y).Angle(-90));
  }
}

// The body and the garnish are separate children of the log, so the body can be moved or hidden
// without the topping and its sparkles. The log starts inactive, at the height where the roller
// comes to rest.
void BuildLog(SushiRollGame& game, Node worktop) {
  const Node node = worktop.Group("Log").At(0, kLogY).Inactive(), body = node.Group("Body");
  const auto log = game.rolledSushi = node.Add<RolledSushi>();
  const auto side = body.Add<LogBodyRenderer>();
  side->size = kLogSize;
  side->sortingOrder = kLogOrder;
  side->maskInteraction = MaskInteraction::VisibleInsideMask;
  log->body = side;

  // The log lies along x, so its bottom is the left end, at -3.3, and its top the right end, at
  // 3.3.
  const Node bottom = body.Group("Bottom").At(-kLogSize.x / 2, 0).Inactive();
  const Node top = body.Group("Top").At(kLogSize.x / 2, 0).Inactive();
  log->bottom = bottom;
  log->top = top;
  // One sprite in two roles: the renderer of the side knows it as its far end, and the log as its
  // bottom face.
  log->bottomFace = side->farEnd = kit::WorldSprite(bottom, "Face", "sushi/far_end", kLogOrder + 1);
  log->topFace = kit::WorldSprite(top, "Face", {}, kLogOrder + 1);
  // Squeezes both faces to half their width. The game is given the same constant as its ratio, so
  // the two can't drift apart when it is changed.
  for (const Node face : {log->bottomFace, log->topFace}) face->localScale.x = 1 / kTipping;
  game.ratio = kTipping;
  BuildFace(*log, log->topFace);

  // At the back of the face, where it hides the least of the fillings.
  const Node garnish = node.Group("Garnish").At(0, kFaceY + 0.44f).Scale(0.86f);
  log->topping = kit::WorldSprite(garnish, "Topping", {}, kLogOrder + 1).Inactive();
  log->eToppings = kit::SparkleBurst(garnish, "Sparkles", 170);
  log->eToppings->sortingOrder = kEffectOrder;
  // SparkleBurst has filled in its own settings, so these must come after it. They halve its 16
  // stars and shorten their lives.
  log->eToppings->settings.burst = 8;
  log->eToppings->settings.lifetime = {0.4f, 0.7f};  // They are gone before the photos are taken.
}

void BuildCuts(SushiRollGame& game, Node worktop) {
  // Counts slices from the right end of the log: 0 gives x = 3.3, 1 gives 2.2, 3 gives 0 and 6
  // gives -3.3. The factor 1.f keeps the division from being done in integers, where 1 to 5 over 6
  // would all be 0.
  const auto mark = [&](std::string name, int slicesFromRight) -> ObjectRef {
    return worktop.Group(std::move(name)).At(kLogSize.x * (0.5f - 1.f * slicesFromRight / kSlices), kLogY);
  };
  game.cuttingPointRightMost = mark("RightEnd", 0);
  // Six slices need five cuts. They are stored from right to left, from 2.2 down to -2.2, and the
  // two ends are kept apart from them.
  for (int i = 1; i < kSlices; ++i) game.cuttingPoints.push_back(mark("Cut " + std::to_string(i), i));
  game.cuttingPointLeftMost = mark("LeftEnd", kSlices);
  // Starts fully transparent. BuildCounter's hasRoom reads this same alpha, so the supplies count
  // as having room until the board has faded in to 0.2.
  game.cuttingBoard =
      kit::WorldSprite(worktop, "Board", "kitchen/board", kBoardOrder).At(0, -9).Tint(kWhite.WithAlpha(0));
}

void BuildPlate(SushiRollGame& game, Node worktop) {
  const Node plate =
      kit::WorldSprite(worktop, "Plate", "kitchen/plate", kPlateOrder).At(0, 9).Tint(kWhite.WithAlpha(0));
  game.sushiPlate = plate;
  game.sushiPlatePlacePoint = 2.85f;
  // The back row first, since later slices are drawn over earlier ones.
  constexpr Vec2 kPlaces[kSlices] = {{-2.2f, 0.9f},   {-0.15f, 0.95f}, {1.9f, 0.9f},
                                     {-1.9f, -0.85f}, {0.15f, -0.9f},  {2.2f, -0.85f}};
  // The places are children of the plate, so they move along with it.
  for (Vec2 place : kPlaces) game.sushiPlatePosPlaceholders.push_back(plate.Group("Place").At(place.x, place.y));
  game.captureSizeSushiPlate = {820, 580};
  game.captureSizeSushiSlice = {210, 250};

  const Node holder = kit::WorldSkeleton(worktop, "ToppingHolder", "topping_holder", kEffectOrder, "Start");
  // "Start" is to run through once and not repeat while the holder is active.
  holder.At(0, 3.4f).Inactive().Get<Skeleton>()->initialLoop = false;
  game.toppingHolder = holder;

  const Node spout = holder.Group("Spout");
  const auto follower = spout.Add<BoneFollower>();
  follower->skeleton = holder;
  follower->bone = "shaker";
  const Ref<ParticleSystem> glitter = kit::Twinkles(spout, "Glitter", {40, 40}).At(-0.9f, -0.7f);
  glitter->sortingOrder = kEffectOrder;
  glitter->playOnAwake = true;
  // Twinkles is an endless, slow glimmer. These settings turn it into one short pour: 45 a second
  // for 1.3 seconds, about 58 pieces, which gravity pulls down.
  ParticleSettings& shower = glitter->settings;
  shower.loop = false;
  shower.staysBehind = true;
  shower.duration = 1.3f;
  shower.rate = 45;
  shower.gravity = 900;
  shower.speed = {30, 160};
}

}  // namespace

// The root is made inactive before anything is added to it, so the whole kitchen is put together
// while it is switched off.
Ref<SushiRollGame> BuildSushiKitchen(ObjectRef parent) {
  const Node root = Node(parent).Group("SushiGame").Inactive();
  const auto game = root.Add<SushiRollGame>();
  game->atlasesAhead = {"ingredients", "sushi_sheets", "sushi_beds", "sushi_fillings", "sushi"};
  game->atlasesForFinish = {"character", "aura"};
  BuildCounter(*game, root);

  const Node worktop = root.Group("Worktop").At(0, kWorktopY).Scale(kWorktopScale);
  // One loop serves them all because they share a signature; BuildFace is left out since BuildLog
  // calls it. Everything they make is under the worktop and so takes on its offset and scale.
  for (const auto build : {BuildMat, BuildLayers, BuildLog, BuildCuts, BuildPlate}) build(*game, worktop);
  // The cutter hangs from the root, so the worktop's offset and scale are worked in by hand: 0.7 -
  // 2 * 1.2 = -1.7 is where the log lies.
  game->cutPoint = BuildSushiCutter(root, kEffectOrder).At(0, kWorktopY + kLogY * kWorktopScale);

  game->sfxSheet = Assets::Clip("whoosh");
  game->sfxFilling = Assets::Clip("filling");
  game->sfxTopping = Assets::Clip("topping");
  game->sfxRoll = Assets::Clip("roll");
  game->sfxCut = Assets::Clip("cut");
  game->sfxFinish = Assets::Clip("sparkle");
  return game;
}

}  // namespace korva
