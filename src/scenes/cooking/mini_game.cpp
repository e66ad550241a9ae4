// Sushi Go: the customers, their order, the player's plate and trays, and how each step looks and sounds.
#include "game/cooking/mini_game.h"

#include <fmt/core.h>

#include "engine/animator/animator.h"
#include "game/cooking/customer.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_button.h"
#include "scenes/cooking/mini_game_panels.h"
#include "scenes/cooking/sushi_bar.h"
#include "scenes/game_scene.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// The slots in the bubble, the slots on the plate and the game's numberOfLayer share this count of
// taps. The example on the start card has its own count of three.
constexpr int kTapsPerOrder = 3, kOrdersToWin = 5;
constexpr float kSecondsPerOrder = 7;
constexpr float kWalkSpeed = 12, kWaddleAngle = 4, kWaddleTime = 0.16f;
constexpr float kOffScreen = 260;  // More than half a customer.

// As a default state, it plays whenever its object is shown.
AnimatorState Pop() { return AnimatorState("Pop").Scale({{0, 0.4f}, {0.1f, 1.12f}, {0.2f, 1}}); }
// The swings shrink from 20 to 8 and end on 0, so that what shakes comes to rest where it began.
AnimatorState Shake() {
  return AnimatorState("Shake").X({{0, 0}, {0.05f, -20}, {0.14f, 18}, {0.23f, -12}, {0.32f, 8}, {0.4f, 0}});
}

// The game gets this function as its customPref, so each call makes a whole new customer. The
// avatar's pivot is at its lower edge, so breathing stretches it upwards and leaves that edge in
// place.
Ref<Customer> MakeCustomer(ObjectRef parent) {
  const Node node = Node(parent).Group("Customer");
  const auto customer = node.Add<Customer>();
  customer->avatar = node.Image("Avatar")
                         .Pivot(Align::kBottom)
                         .Plays(MakeController({
                             AnimatorState("Breathe").Loop().ScaleY({{0, 1}, {0.9f, 1.015f}, {1.8f, 1}}),
                             AnimatorState("Hop").Y({{0, 0}, {0.14f, 34}, {0.28f, 0}, {0.42f, 24}, {0.56f, 0}}),
                             Shake(),
                         }));
  for (const char* look : {"grandma", "office", "sporty", "kid"}) {
    const auto face = [&](const char* mood) { return Assets::Sprite(fmt::format("customers/{}_{}", look, mood)); };
    // The order is normal, angry, happy, and each look needs all three pictures: "kid" loads
    // customers/kid_normal, customers/kid_angry and customers/kid_happy.
    customer->customers.push_back({face("normal"), face("angry"), face("happy")});
  }
  customer->moveSpeed = kWalkSpeed;
  customer->angleRotate = kWaddleAngle;
  customer->timeRotate = kWaddleTime;
  return customer;
}

// The spawn point lies past the right edge of the screen and the end point past the left. All
// three points share one height, -20 - 42 = -62, so the way between them is level. The counter is
// drawn over the aisle and hides what hangs below its edge.
void BuildAisle(MiniGame& game, Node aisle) {
  constexpr float kHipsY = kSushiBarCounterY - 42;  // Low enough for a hop not to show where the picture ends.
  game.customPref = MakeCustomer;
  game.customerUI = aisle.Group("Customers").Scale(1.1f);
  game.spawnPoint = aisle.Group("SpawnPoint").Pin(Align::kRight, kOffScreen, kHipsY);
  game.centerPoint = aisle.Group("CenterPoint").At(kSushiBarCustomerX, kHipsY);
  game.endPoint = aisle.Group("EndPoint").Pin(Align::kLeft, -kOffScreen, kHipsY);
}

// A row of empty places, "Slot1" onwards.
std::vector<Ref<Image>> BuildSlots(Node parent, float spacing, float y, float scale) {
  std::vector<Ref<Image>> slots;
  for (int i = 0; i < kTapsPerOrder; ++i) {
    const Node slot = parent.Image(fmt::format("Slot{}", i + 1)).Size(208, 176).Scale(scale).Inactive();
    // Centres the row on its parent: three places 176 apart stand at -176, 0 and 176. Dividing by
    // 2.f keeps an even count centred too, at half steps. Each slot starts inactive, so its Pop
    // plays when it is filled and shown.
    slots.push_back(slot.At(spacing * (i - (kTapsPerOrder - 1) / 2.f), y).Plays(MakeController({Pop()})));
  }
  return slots;
}

void BuildOrder(MiniGame& game, Node parent) {
  const Node bubble = parent.Image("Order", "sushi_bar/bubble").At(222, 352).Inactive();
  game.order = bubble.Plays(MakeController({Pop(), Shake()}));
  game.plateOrder = bubble.Image("Board", "sushi_bar/board").At(5, -56);
  game.orderLayers = BuildSlots(game.plateOrder, 176, 66, 0.78f);
  // AddFlourishes looks this up by name. As a child of the bubble it shakes and hides along with
  // the order.
  bubble.Image("Verdict", "sushi_bar/mark_right").At(5, 168).Inactive().Plays(MakeController({Pop()}));

  // The empty heart lies at the back, the fill over it and the glass over both, so these are built
  // in that order.
  const Node heart = parent.Image("Heart", "sushi_bar/heart_empty").At(420, 206).Inactive();
  game.heart = heart.Plays(MakeController({Pop(), AnimatorState("Beat").Scale({{0, 1}, {0.08f, 1.3f}, {0.35f, 1}})}));
  game.fill = heart.Image("Fill", "sushi_bar/heart_full");
  game.fill->type = Image::Type::Filled;
  game.fill->fillMethod = Image::FillMethod::Vertical;
  heart.Image("Glass", "sushi_bar/heart_glass");
}

void BuildPlate(MiniGame& game, Node mat) {
  // The group is what the game holds, while the animator is on the dish inside it. The slots are
  // children of the dish, so the food pops and shakes with it.
  const Node plate = mat.Group("Plate").Shown(), dish = plate.Image("Dish", "sushi_bar/plate").At(0, -6);
  game.plate = plate;
  game.plateCanvas = plate;
  game.layers = BuildSlots(dish.Plays(MakeController({Pop(), Shake()})), 196, 44, 0.92f);
}

void BuildTrays(MiniGame& game, Node worktop) {
  const Node rack = worktop.Image("Trays", "sushi_bar/rack").Size(1044, 452).Pin({0.5f, 0.5f}, 0, -92);
  // Six trays make two rows of three: 3 * 320 + 2 * 10 = 980 across and 2 * 192 + 10 = 394 down,
  // inside a rack of 1044 by 452. A longer menu needs a taller rack.
  rack.Grid(3, {320, 192}, {10, 10});
  for (std::string_view dish : kSushiBarMenu) {
    // The picture and the button of a dish are added in the same pass, so one index means the same
    // dish in both lists.
    const SpriteRef picture = game.listIngredient.emplace_back(Assets::Sprite(fmt::format("sushi_bar/{}", dish)));
    const Node tray = kit::PictureButton(rack, std::string(dish), fmt::format("sushi_bar/tray_{}", dish), {320, 192});
    tray.Face().Image("Picture", picture).At(0, 20).Scale(0.92f);
    game.listIngredientButton.emplace_back(tray)->sfxPress = Assets::Clip("pop");
  }
}

void BuildHeader(MiniGame& game, Node parent) {
  const Node score = parent.Image("Score", "ui/pill").Size(270, 84).Pin(Align::kTop, 90, style::kTopBarY);
  score.Image("Icon", "ui/icon_sushi_go").Fit(112, 112).Pin(Align::kLeft, 20, 4);
  game.orderCompleteText = score.Label("Count", style::kNumber, fmt::format("0/{}", kOrdersToWin)).Fill(76, 0, 24, 0);
  game.mainText =
      parent.Label("Countdown", style::kHeadline.WithSize(200)).At(0, 300).Inactive().Plays(MakeController({Pop()}));
}

// The order bubble and the plate must exist by now, since their children are looked up here, once.
// The other parts are read from the game when a callback runs.
void AddFlourishes(Ref<MiniGame> game, Node parent) {
  const auto play = [](Node node, std::string_view state) { node.Get<Animator>()->Play(state); };
  const Node verdict = Node(game->order).Child("Verdict"), dish = Node(game->plate).Child("Dish");
  const Ref<ParticleSystem> sparkles = kit::SparkleBurst(parent, "Sparkles", 380).At(kSushiBarCustomerX, 340);

  game->onCountdown = {game, [=] {
                         // A default state starts only when its object is shown, so each tick
                         // plays Pop by name.
                         play(game->mainText, "Pop");
                         PlaySound(Assets::Clip("tick"));
                       }};
  game->onOrder = {game, [=] {
                     // Takes the last mark off the new order. It also lets the next verdict pop,
                     // since showing a mark that is already shown would not start it again.
                     verdict->SetActive(false);
                     PlaySound(Assets::Clip("message"));
                   }};
  game->onHurry = {game, [=] {
                     play(game->heart, "Beat");
                     PlaySound(Assets::Clip("tick"));
                   }};
  game->onVerdict = {game, [=](Ref<Customer> customer, bool isRight) {
                       PlaySound(Assets::Clip(isRight ? "correct" : "wrong"));
                       verdict.Get<Image>()->sprite =
                           Assets::Sprite(isRight ? "sushi_bar/mark_right" : "sushi_bar/mark_wrong");
                       verdict->SetActive(true);
                       play(customer->avatar, isRight ? "Hop" : "Shake");
                       // The sparkles are for a right order alone; a wrong one goes on to shake
                       // the bubble and the dish.
                       if (isRight) return sparkles->Play();
                       play(game->order, "Shake");
                       play(dish, "Shake");
                     }};
}

}  // namespace

// The counts are set first, since the start card writes numberOfOrder into its text as it is
// built. The bar comes before everything placed in it, and the flourishes after the order and the
// plate. Later siblings are drawn over earlier ones, so the cards come after the game's own parts.
void BuildMiniGame(GameScene& scene) {
  const Node screen = scene.screens.Group("MiniGame").Fill().Hidden();
  const Ref<MiniGame> game = scene.hub->uiMiniGame = screen.Add<MiniGame>();
  game->canvas = screen;
  game->uiToToggles = scene.homeControls;
  game->atlasesAhead = {"sushi_bar", "customers"};
  game->numberOfLayer = kTapsPerOrder;
  game->numberOfOrder = kOrdersToWin;
  game->time = kSecondsPerOrder;

  const Node contents = game->contents = screen.Group("Contents").Fill().Inactive();
  const SushiBar bar = BuildSushiBar(contents);
  BuildAisle(*game, bar.aisle);
  BuildTrays(*game, bar.worktop);
  BuildPlate(*game, bar.mat);
  BuildOrder(*game, contents);
  BuildHeader(*game, contents);
  AddFlourishes(game, contents);
  BuildStartPanel(*game, contents);
  BuildWinPanel(*game, contents);
  // Built last, so that it lies above both cards and not under their shade.
  game->closeBtn = kit::ScreenCloseButton(contents).OnPress(game, &MiniGame::Hide).Face();
}

}  // namespace korva
