// What lies over all screens: the hands, the toasts, the coin effects, the cover and the no-connection overlay.
#include "engine/animator/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/time.h"
#include "game/cooking/tut_hand.h"
#include "game/core/stage_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/internet_connection_checker.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_notice.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

constexpr float kConnectionCheckDelay = 2;
constexpr double kShortestChinkGap = 0.07;

Ref<TutHand> BuildHand(Node parent, std::string name) {
  const Node node = parent.Group(std::move(name));
  const auto hand = node.Add<TutHand>();
  hand->trailRenderer = node.Group("Trail").Add<TrailRenderer>();
  hand->trailRenderer->startWidth = 34;
  hand->trailRenderer->time = 0.4f;

  const SpriteRef picture = Assets::Sprite("ui/hand");
  const Node visible = node.Group("Hand");
  hand->hand = visible;
  const Node finger = visible.Image("Finger", picture).Pivot(picture->pivot / picture->size).Angle(18);
  hand->animator =
      finger.Plays(MakeController({AnimatorState("Tap")
                                       .Loop()
                                       .Y({{0, -34}, {0.1f, -36}, {0.35f, 0}, {0.5f, 0}, {0.8f, -32}, {0.9f, -34}})
                                       .Scale({{0, 1}, {0.25f, 1}, {0.4f, 0.86f}, {0.6f, 1}, {0.9f, 1}})}));
  return hand;
}

void BuildToasts(GameUIController& hub, Node parent) {
  const Node general = parent.Group("Notice").At(0, 60).Hidden();
  const Node pill = general.Image("Pill", "ui/card").Size(900, 140);
  const auto notice = hub.uiNotice = general.Add<UINotice>();
  notice->canvas = general;
  notice->content = pill;
  notice->txtNotice = pill.Label("Text", style::kNumber.WithSize(48)).Fill(40, 10, 40, 10);

  const Node mission = parent.Group("MissionNotice").Pin(Align::kTopRight, -24, -250).Hidden();
  const Node card = mission.Image("Card", "ui/card").Size(600, 170).Pivot(Align::kRight);
  const auto done = hub.missionCompleteNotice = mission.Add<UINotice>();
  done->canvas = mission;
  done->content = card;
  done->isMovingIn = true;
  done->icon = card.Image("Well", "ui/well").Size(134, 134).Pin(Align::kLeft, 86, 0).Image("Icon").Fit(116, 116);
  card.Label("Heading", style::kSmall.WithSize(32).WithColor(style::kSoftInk), "Mission complete!")
      .Aligned(Align::kLeft)
      .Fill(172, 90, 110, 26);
  done->txtNotice = card.Label("Text", style::kNumber.WithSize(46)).Aligned(Align::kLeft).Fill(172, 26, 110, 76);
  const Node check = card.Image("Check", "ui/icon_check").Fit(92, 92).Pin(Align::kRight, -66, 0);
  done->effect = kit::Sounding(kit::SparkleBurst(check, "Sparkles", 130), "correct");
}

void BuildCoinEffects(GameUIController& hub, Node parent) {
  hub.flyingCoinsContainer = parent.Group("FlyingCoins");
  hub.coinIconPrefab = [coin = Assets::Sprite("ui/coin")](ObjectRef container) -> ObjectRef {
    return Node(container).Image("FlyingCoin", coin).Size(84, 84);
  };
  hub.flyCurve = {{0, 0}, {0.3f, 0.04f}, {0.7f, 0.4f}, {1, 1}};
  // A large flight lands many coins at once, which would take every channel.
  hub.onCoinArrive = {&hub, [chinks = kit::Clips("coin", 3), next = 0, last = 0.0]() mutable {
                        if (Time::Now() - last < kShortestChinkGap) return;
                        last = Time::Now();
                        PlaySound(chinks[next++ % chinks.size()]);
                      }};

  const Node number = parent.Group("RewardCoin").Hidden();
  hub.canvasRewardCoin = number;
  number.Image("Coin", "ui/coin").At(-100, 0);
  hub.txtRewardCoin = number.Label("Amount", style::kHeadline.WithSize(88))
                          .Pivot(Align::kLeft)
                          .Size(400, 0)
                          .Aligned(Align::kLeft)
                          .At(-38, 0);
}

void BuildOffline(Node parent) {
  const Node modal = kit::Modal(parent, "Offline"), card = kit::Card(modal, {820, 620}, "No Connection");
  card.Image("Picture", "ui/icon_offline").Fit(230, 230).At(0, 80).Plays(kit::Bobbing());
  card.Label("Message", style::kBody, "The stream needs the internet. Please check your connection.")
      .At(0, -140)
      .Wrap(680, 190);
  const auto checker = modal.Add<InternetConnectionChecker>();
  checker->canvas = modal;
  checker->content = card;
  checker->checkDelay = kConnectionCheckDelay;
}

}  // namespace

void BuildOverlays(GameScene& scene) {
  GameUIController& hub = *scene.hub;
  // Canvases lie in the world, so the stage's hand can point at the log from one too.
  scene.stage->tutHand = BuildHand(scene.hints, "StageHand");
  hub.tutHand = BuildHand(scene.hints, "ScreenHand");

  hub.iconMiniGame = Assets::Sprite("ui/icon_sushi_go");
  hub.iconSkin = Assets::Sprite("ui/icon_outfit");
  hub.iconSushi = Assets::Sprite("ui/icon_sushi");
  hub.iconPet = hub.iconDecorPet = Assets::Sprite("ui/icon_pet");

  hub.eVictory = kit::Sounding(kit::Confetti(scene.overlay, "Confetti"), "fanfare");
  BuildCoinEffects(hub, scene.overlay);
  BuildToasts(hub, scene.overlay);
  hub.cover = scene.overlay.Image("Cover", "splash/pattern").Tiled().Fill().Backdrop().CatchPresses();
  BuildOffline(scene.overlay);
}

}  // namespace korva
