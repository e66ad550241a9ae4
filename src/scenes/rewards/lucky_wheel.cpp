// The lucky wheel in its funfair booth.
#include "engine/animator/animator.h"
#include "game/live/spine_anim_controller.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_digital_clock.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/tables/odds_tables.h"

namespace korva {
namespace {

constexpr float kWheelY = 100, kFloorY = -470;
// Distances from the wheel's centre, for the bulbs, the prize pictures and their labels.
constexpr float kBulbRadius = 426, kPrizeRadius = 228, kLabelRadius = 322;
constexpr int kBulbs = 12;
constexpr float kBlinkPeriod = 0.9f;

void BuildBooth(Node screen) {
  screen.Image("Sky", "rewards/fair_sky").Fill(-8).Backdrop().CatchPresses();
  kit::Rays(screen, "Rays", 1700, kWhite.WithAlpha(0.7f)).At(0, kWheelY);
  // As wide as the widest screen, so that the stripes are centred on every one.
  screen.Image("Floor", "rewards/fair_floor").Tiled().Size(1440, 840).Pivot(Align::kTop).At(0, kFloorY);
  screen.Image("Awning", "rewards/fair_awning").Tiled().Size(1440, 230).Pivot(Align::kTop).Pin(Align::kTop, 0, 0);
  for (const float side : {-1.f, 1.f}) {
    // The anchors lie at 0.08 and 0.92 of the width, so the bunches keep near the sides on any
    // screen. The holder does the mirroring, leaving the picture's own scale and sway alone, and
    // the differing tempos, 2.8 and 3.6, keep the two out of step.
    const Node knot =
        screen.Group(side < 0 ? "LeftBalloons" : "RightBalloons").Pin({0.5f + side * 0.42f, 0.5f}, 0, kFloorY - 50);
    knot->localScale.x = -side;
    knot.Image("Balloons", "rewards/fair_balloons")
        .Pivot(Align::kBottom)
        .Scale(0.8f)
        .Plays(kit::Swaying(4, 3.2f + side * 0.4f));
  }
}

// Turned so that it stands upright under the pointer when its gift is drawn.
Node Segment(UILuckySpin& spin, int giftID) {
  return Node(spin.luckyWheel)
      .Group("Gift" + std::to_string(giftID))
      .Angle(-UILuckySpin::CIRCLE * giftID / spin.numberOfGift);
}

Node Prize(Node segment, std::string_view picture, std::string_view label = {}) {
  const Node prize = segment.Image("Prize", picture).Fit(164, 164).At(0, kPrizeRadius - 16);
  // The label hangs from the picture, so its offset starts there: the picture is at 228 - 16 =
  // 212, and 110 more puts the label at its radius of 322. The calls below pass no text and hand
  // the empty label to the spin.
  prize.Label("Label", style::kTitle, label).At(0, kLabelRadius - kPrizeRadius + 16);
  return prize;
}

void BuildPrizes(UILuckySpin& spin) {
  using enum UILuckySpin::GiftID;
  spin.textReward_1 = Prize(Segment(spin, kCoins1), "ui/coins_1").Child("Label");
  spin.textReward_2 = Prize(Segment(spin, kCoins2), "ui/coins_2").Child("Label");
  spin.textReward_3 = Prize(Segment(spin, kCoins3), "ui/coins_3").Child("Label");
  spin.textReward_4 = Prize(Segment(spin, kCoins4), "ui/coins_4").Child("Label");
  Segment(spin, kBag).Image("Prize", "ui/icon_bag").Fit(180, 180).At(0, 256);

  const Node special = Segment(spin, kSpecialGift);
  special.Image("Glow", "ui/fx_glow").Size(330, 330).At(0, 262).Plays(kit::Pulsing(1.15f));
  spin.animSpecialGift = kit::CanvasSkeleton(special, "Outfit", "character").At(0, 132).Scale(0.25f);
  // Shares the segment with the outfit, so that the special gift can appear as either;
  // textReward_5 is the label of these coins.
  const Node coins = Prize(special, "ui/coins_4");
  spin.avatarSpecialGift = coins;
  spin.textReward_5 = coins.Child("Label");
}

// Every other bulb is lit, by turns.
void BuildBulbs(Node rim) {
  for (const int turn : {0, 1}) {
    const float first = turn, second = 1 - turn;
    // The two chains run the same curve with the values swapped. Even bulbs start dark, stay so
    // until 0.36, are lit from 0.45 to 0.81 and are dark again at 0.9; odd bulbs do the reverse.
    // The last key repeats the first, so the loop has no jump.
    const Curve light{{0, first},
                      {kBlinkPeriod * 0.4f, first},
                      {kBlinkPeriod * 0.5f, second},
                      {kBlinkPeriod * 0.9f, second},
                      {kBlinkPeriod, first}};
    const Node chain = rim.Group("Bulbs" + std::to_string(turn))
                           .Shown()
                           .Plays(MakeController({AnimatorState("Blink").Loop().Alpha(light)}));
    for (int i = turn; i < kBulbs; i += 2) {
      const float angle = glm::radians(UILuckySpin::CIRCLE * i / kBulbs);
      // Sine for x and cosine for y count clockwise from the top: bulb 3 is at 90 degrees, so at
      // {426, 0}.
      chain.Image("Bulb", "rewards/wheel_bulb").At(kBulbRadius * std::sin(angle), kBulbRadius * std::cos(angle));
    }
  }
}

void BuildWheel(Ref<UILuckySpin> spin, Node content) {
  const Node machine = content.Group("Machine").At(0, kWheelY);
  machine.Image("Stand", "rewards/wheel_stand").At(0, -500);
  // Must be set before BuildPrizes, which hangs the gifts on it so that they turn along. Rim,
  // bulbs, hub and pointer belong to the machine and stay still.
  spin->luckyWheel = machine.Image("Wheel", "rewards/wheel");
  BuildPrizes(*spin);
  BuildBulbs(machine.Image("Rim", "rewards/wheel_rim"));
  machine.Image("Hub", "rewards/wheel_hub");

  const SpriteRef picture = Assets::Sprite("rewards/wheel_pointer");
  const Ref<Animator> pointer =
      machine.Image("Pointer", picture)
          .Pivot(picture->pivot / picture->size)
          .At(0, 470)
          .Plays(MakeController({
              AnimatorState("Rest"),
              AnimatorState("Flick").Angle({{0, -14}, {0.04f, -26}, {0.16f, 7}, {0.26f, 0}}).Then("Rest"),
          }));
  spin->onSegmentPass = {spin, [pointer, tick = Assets::Clip("tick")] {
                           pointer->Play("Flick");
                           PlaySound(tick);
                         }};
  // Placed at the top of the wheel, where the drawn gift comes to rest under the pointer.
  const Node sparkles = kit::Sounding(kit::SparkleBurst(machine, "Sparkles", 380), "correct").At(0, kPrizeRadius);
  spin->onStop = {sparkles.Get<ParticleSystem>(), &ParticleSystem::Play};
  spin->pointSpawnCoin = machine.Group("CoinSource").At(0, 40);

  spin->timeRotate = 4.5f;
  spin->numberCircleRotate = 5;
  // Share of the whole turn against share of the time. After 0.3 of the 4.5 seconds just over half
  // is done; the last fifth of the time covers only 2.3 percent, which makes the slow finish. It
  // must end at 1 for the wheel to reach its gift.
  spin->curve = {{0, 0}, {0.08f, 0.06f}, {0.3f, 0.52f}, {0.55f, 0.85f}, {0.8f, 0.977f}, {0.93f, 0.998f}, {1, 1}};
}

void BuildSpinButton(Ref<UILuckySpin> spin, Node content) {
  const Node button =
      kit::Button(content, "Spin", "green", "Spin", {500, 156}).At(0, -640).OnPress(spin, &UILuckySpin::OnButtonSpin);
  spin->spinBtn = button.Face();
  // Read from the face while it still has its green picture, before anything swaps it for the
  // yellow one.
  spin->spinSpriteNormal = spin->spinBtn->sprite;
  spin->spinSpriteAds = Assets::Sprite("ui/button_yellow");
  spin->spinText = button.Caption();
  spin->fontNormal = style::kTitle.WithSize(84);
  spin->fontAds = style::kTitle.WithSize(76);
  spin->iconAds = button.Face().Image("Icon", "ui/icon_video").Fit(96, 96).Pin(Align::kLeft, 92, 10);

  const Node clock = kit::Clock(content, "Clock").At(135, -770);
  // Its right end is fixed 40 to the left of the clock, so a longer caption grows away from the
  // digits.
  clock.Label("Caption", style::kCaption, "Free spin in")
      .Pivot(Align::kRight)
      .Size(260, 0)
      .Aligned(Align::kRight)
      .Pin(Align::kLeft, -40, 0);
  spin->clock = clock;
}

}  // namespace

void BuildLuckyWheel(GameScene& scene) {
  const Node screen = scene.dialogs.Group("LuckyWheel").Fill().Hidden();
  const auto spin = scene.hub->uiLuckySpin = screen.Add<UILuckySpin>();
  // Has to run before BuildWheel, which divides the circle by the number of gifts.
  ReadWheelTable(TableEntry("lucky_wheel"), *spin);
  spin->canvas = screen;
  spin->uiToToggles = scene.homeControls;
  BuildBooth(screen);

  // Holds ribbon, wheel and button but not the booth, so the spin can handle them apart from the
  // scenery.
  const Node content = screen.Group("Content").Fill();
  spin->content = content;
  // Hung from 0.62 of the height while the wheel hangs from the middle, so the ribbon moves up on
  // tall screens: 692 above the middle at a height of 1920, 750 at 2400.
  kit::Ribbon(content, "Lucky Wheel").Pin({0.5f, 0.62f}, 0, 462);
  BuildWheel(spin, content);
  BuildSpinButton(spin, content);
  kit::ScreenCloseButton(screen).OnPress(spin, &UILuckySpin::Hide);
}

}  // namespace korva
