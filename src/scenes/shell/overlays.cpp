// What lies over all screens: the hands, the toasts, the coin effects, the cover and the no-connection overlay.
#include "engine/animator/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/input/hit_test.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "game/cooking/tut_hand.h"
#include "game/core/stage_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/internet_connection_checker.h"
#include "game/shell/save_notice.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_notice.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/shown_while.h"

namespace korva {
namespace {

// Builds what is drawn over the screens and hands it to the hub and the stage. There are two
// tutorial hands, and only the one for screens is hidden when its target can't be tapped. In the
// overlay the order of the calls in BuildOverlays is the order of the layers: coins and toasts lie
// under the cover, while the offline dialog and the save notice lie over it. The notices and the
// offline dialog start out of sight, and their own components bring them up.
constexpr float kConnectionCheckDelay = 2, kHandFadeTime = 0.15f;
constexpr double kShortestChinkGap = 0.07;

// False while what the hand taps on is hidden, not ready yet, or under a dialog.
bool IsPointingAtAnything(const TutHand& hand, const Camera& camera) {
  // The step is looked up only for an active hand, so the index need not be valid while the hand
  // is off.
  if (!hand.hand->IsActiveSelf()) return false;
  const TutStep& step = hand.tutSteps.at(hand.TutStepIndex);
  // Steps of another type, and taps without a node, have no target to test, so the hand stays
  // visible for them.
  if (step.Type != TutorialType::Tap || step.Nodes.empty()) return true;
  const ObjectRef target = step.Nodes[0];
  // It compares what would take the press, not the objects themselves, so a target whose press is
  // handled elsewhere still counts. A dialog on top yields a different handler, and a missing
  // target gives false.
  return target && HitTest::HandlerAt(camera.WorldToScreenPoint(target->Position())) == HitTest::HandlerOf(target);
}

Ref<TutHand> BuildHand(Node parent, std::string name) {
  const Node node = parent.Group(std::move(name));
  const auto hand = node.Add<TutHand>();
  hand->trailRenderer = node.Group("Trail").Add<TrailRenderer>();
  hand->trailRenderer->startWidth = 34;
  hand->trailRenderer->time = 0.4f;

  const SpriteRef picture = Assets::Sprite("ui/hand");
  const Node visible = node.Group("Hand");
  // TutHand switches this inner node, not its own, so the trail beside it doesn't depend on
  // whether the hand is visible.
  hand->hand = visible;
  // The sprite's pivot is in pixels and the node's is a fraction: 64 of 256 becomes 0.25. The
  // finger is then placed, turned and scaled around the point marked in the picture.
  const Node finger = visible.Image("Finger", picture).Pivot(picture->pivot / picture->size).Angle(28);
  // It taps below the middle, which leaves a caption or a picture there to be seen.
  hand->animator =
      finger.Plays(MakeController({AnimatorState("Tap")
                                       .Loop()
                                       .Y({{0, -60}, {0.1f, -62}, {0.35f, -34}, {0.5f, -34}, {0.8f, -58}, {0.9f, -60}})
                                       .Scale({{0, 1}, {0.25f, 1}, {0.4f, 0.86f}, {0.6f, 1}, {0.9f, 1}})}));
  return hand;
}

void BuildToasts(GameUIController& hub, Node parent) {
  const Node general = parent.Group("Notice").At(0, 60).Hidden();
  const Node pill = general.Image("Pill", "ui/toast").Size(900, 140);
  const auto notice = hub.uiNotice = general.Add<UINotice>();
  notice->canvas = general;
  notice->content = pill;
  notice->txtNotice = pill.Label("Text", style::kBody.WithColor(kWhite)).Fill(50, 10, 50, 10);

  // It takes the top bar from the day on, since every screen has a title or a card below that.
  const Node mission = parent.Group("MissionNotice").Pin(Align::kTopRight, -12, -80).Hidden();
  const Node card = mission.Image("Card", "ui/card").Pivot(Align::kRight);
  // The card is fixed by its right edge and grows to the left: on a screen 1080 wide it is 540 +
  // 116 = 656 wide.
  mission.FitsScreen([card](Node) { card.Size(Screen::Size().x / 2 + 116, 150); });
  const auto done = hub.missionCompleteNotice = mission.Add<UINotice>();
  done->canvas = mission;
  done->content = card;
  done->isMovingIn = true;
  // The chain ends at the inner image, so the notice swaps the picture and leaves the well around
  // it alone.
  done->icon = card.Image("Well", "ui/well").Size(116, 112).Pin(Align::kLeft, 78, 3).Image("Icon").Fit(104, 104);
  card.Label("Heading", style::kSmall.WithSize(32).WithColor(style::kSoftInk), "Mission complete!")
      .Aligned(Align::kLeft)
      .Fill(156, 84, 110, 20);
  done->txtNotice = card.Label("Text", style::kNumber.WithSize(46)).Aligned(Align::kLeft).Fill(156, 22, 110, 62);
  const Node check = card.Image("Check", "ui/icon_check").Fit(92, 92).Pin(Align::kRight, -72, 2);
  done->effect = kit::Sounding(kit::SparkleBurst(check, "Sparkles", 130), "correct");
}

// Under the top bar, clear of the toasts, over everything else and for as long as saving fails; it takes no presses.
void BuildSaveNotice(Node parent) {
  const Node notice = parent.Group("SaveNotice").Fill();
  // The watcher sits on the parent of the banner, so it stays active while the banner is switched
  // off.
  const auto watcher = notice.Add<SaveNotice>();
  const Node banner = notice.Image("Banner", "ui/toast").Pin(Align::kTop, 0, -style::kTopBarHeight - 48).Size(960, 84);
  watcher->banner = banner;
  watcher->txtNotice = banner.Label("Text", style::kSmall.WithColor(kWhite)).Fill(40, 8, 40, 8);
  watcher->banner->SetActive(false);
}

void BuildCoinEffects(GameUIController& hub, Node parent) {
  hub.flyingCoinsContainer = parent.Group("FlyingCoins");
  // Stands in for a prefab: each call makes a new coin in the given container. The sprite is
  // looked up once, here, and kept in the function.
  hub.coinIconPrefab = [coin = Assets::Sprite("ui/coin")](ObjectRef container) -> ObjectRef {
    return Node(container).Image("FlyingCoin", coin).Size(84, 84);
  };
  // The curve starts slowly: at 0.7 of the time it has reached only 0.4, and the rest follows in
  // the last 0.3.
  hub.flyCurve = {{0, 0}, {0.3f, 0.04f}, {0.7f, 0.4f}, {1, 1}};
  // A large flight lands many coins at once, which would take every channel.
  hub.onCoinArrive = {&hub, [chinks = kit::Clips("coin", 3), next = 0, last = 0.0]() mutable {
                        // With coins landing at 1.00, 1.05 and 1.08 seconds, the first and the
                        // third sound. The time is noted only when a sound plays; if skipped coins
                        // counted too, a dense stream would stay silent after its first coin.
                        if (Time::Now() - last < kShortestChinkGap) return;
                        last = Time::Now();
                        // Takes the clips in turn. The list must not be empty, since its size is
                        // the divisor.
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
  // The checker sits on the modal that it shows and hides, so hiding must not rely on switching
  // that node off if the checks are to go on.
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
  // The stage's hand gets no such test; only this one fades with its target. The test runs against
  // the camera of the UI, through which the target's place becomes a point on the screen.
  kit::ShownWhile(
      hub.tutHand, [hand = hub.tutHand, camera = scene.uiCamera] { return IsPointingAtAnything(*hand, *camera); },
      kHandFadeTime);

  hub.iconMiniGame = Assets::Sprite("ui/icon_sushi_go");
  hub.iconSkin = Assets::Sprite("ui/icon_outfit");
  hub.iconSushi = Assets::Sprite("ui/icon_sushi");
  hub.iconPet = hub.iconDecorPet = Assets::Sprite("ui/icon_pet");

  hub.eVictory = kit::Sounding(kit::Confetti(scene.overlay, "Confetti"), "fanfare");
  BuildCoinEffects(hub, scene.overlay);
  BuildToasts(hub, scene.overlay);
  // Added after the coins and the toasts, to cover them and take presses meant for what lies
  // below. The two calls after it put their notices above the cover.
  hub.cover = scene.overlay.Image("Cover", "splash/pattern").Tiled().Fill().Curtain().CatchPresses();
  BuildOffline(scene.overlay);
  BuildSaveNotice(scene.overlay);
}

}  // namespace korva
