// The mystery bag: the bag to be torn open, and then the card that offers another.
#include "engine/input/pointer_events.h"
#include "game/live/spine_anim_controller.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/tables/odds_tables.h"

namespace korva {
namespace {

// The seam lies 215 below or above the bag's origin in its own units, and scales with the bag: 215
// * 1.25 = 268.75. The hint's hand is placed by it, so a new scale moves both.
constexpr float kBagScale = 1.25f, kSeamY = 215 * kBagScale;

// A hand that keeps running along the seam.
Node BuildSwipeHint(Node stage) {
  // Text and hand share this group, so that swipeToTear can switch them as one.
  const Node hint = stage.Group("SwipeHint");
  hint.Label("Text", style::kTitle, "Swipe to tear it open!").At(0, -560).Plays(kit::Pulsing());
  // The pivot is stored in the sprite's own units, and dividing by the size turns it into a
  // fraction: 30 of 120 becomes 0.25. Placing and turning the hand then go by that point and not
  // by its middle.
  const SpriteRef hand = Assets::Sprite("ui/hand");
  // The hand waits at -290 while it fades in, crosses to 290 between 0.3 and 1.1 seconds, and is
  // gone by 1.4. The loop restarts at 1.6, so the jump back to the left is not seen.
  hint.Image("Hand", hand)
      .Pivot(hand->pivot / hand->size)
      .At(0, kSeamY)
      .Angle(18)
      .Plays(MakeController({
          AnimatorState("Swipe")
              .Loop()
              .X({{0, -290}, {0.3f, -290}, {1.1f, 290}, {1.6f, 290}})
              .Alpha({{0, 0}, {0.2f, 1}, {1.15f, 1}, {1.4f, 0}, {1.6f, 0}}),
      }));
  return hint;
}

// The first of two stages on the same screen. It begins hidden, and the bag's component gets it as
// unlockContent.
void BuildTearingStage(Ref<UIBlindBag> bag, Node screen) {
  const Node stage = screen.Group("Tearing").Fill().Hidden();
  bag->unlockContent = stage;
  kit::Rays(stage, "Rays", 1500, style::kPurple.WithAlpha(0.75f));
  stage.Image("Glow", "ui/fx_glow").Size(1100, 1100).Tint(style::kBlush.WithAlpha(0.7f));
  kit::Ribbon(stage, "Mystery Bag").Pin({0.5f, 0.62f}, 0, 400);
  // The scale sits on the parent Stand, so the skeleton keeps its own, and kSeamY must use the
  // same factor to meet the seam.
  bag->animBlindBag = kit::CanvasSkeleton(stage.Group("Stand").Scale(kBagScale), "Bag", "mystery_bag");
  // The amount rises from its pivot, and is read best clear of the coins.
  bag->itemAvatar = stage.Image("Coins", "ui/coins_3").Fit(440, 440).Pivot(Align::kTop).At(0, 210);
  bag->swipeToTear = BuildSwipeHint(stage);
  // Drags go to OnDrag from anywhere in this square, not just from the bag's picture. It reaches
  // 500 to each side, so the hand's path of 290 either way lies well within it.
  stage.Image("TearArea").Size(1000, 1000).CatchPresses().Add<PointerEvents>()->onDrag.Add(bag, &UIBlindBag::OnDrag);
}

void BuildContinueCard(Ref<UIBlindBag> bag, Node screen) {
  // The field gets the panel that fills the screen, not the card, so showing or hiding it takes
  // the card and the dismiss hint together.
  const Node panel = screen.Group("Offer").Fill().Hidden(),
             card = kit::BelowAd(kit::Card(panel, {860, 800}, "One More?"));
  bag->continueContent = panel;
  bag->animAura = kit::CanvasSkeleton(card, "Aura", "aura").At(0, 100).Scale(0.7f);
  kit::CanvasSkeleton(card, "NextBag", "mystery_bag").At(0, 100).Scale(0.58f);
  card.Label("Message", style::kBody, "What could be in the next one?").At(0, -128).Size(740, 0);
  kit::VideoButton(card, "Continue", "Open", {460, 150}).At(0, -258).OnPress(bag, &UIBlindBag::WatchAdsContinue);

  // Hidden apart from its card, so the offer can be up before the hint is. The pulse runs on the
  // label inside, which leaves the group's own scale alone.
  const Node hint = card.Group("DismissHint").Pin(Align::kBottom, 0, -80).Hidden();
  bag->tapToDismiss = hint;
  hint.Label("Text", style::kCaption.WithSize(48), "Tap to close").Plays(kit::Pulsing());
}

}  // namespace

// Sets up the component, then the backdrop, then the two stages. Screen and stages all begin
// hidden, so showing the screen alone brings up just the night and the sparks.
void BuildMysteryBag(GameScene& scene) {
  const Node screen = scene.dialogs.Group("MysteryBag").Fill().Hidden();
  const auto bag = scene.hub->uiBlindBag = screen.Add<UIBlindBag>();
  ReadBagTable(TableEntry("mystery_bag"), *bag);
  bag->canvas = screen;
  bag->sfxTear = Assets::Clip("tear");
  bag->sfxCoins = Assets::Clip("sparkle");

  screen.Image("Night", "rewards/bag_night").Tiled().Fill(-8).Backdrop().CatchPresses();
  // Lies behind both stages and turns clicks into Hide. EnableDismiss is handed over apart from
  // it, as the callback for the hint.
  const Node shade = screen.Image("Shade").Fill();
  bag->bg = shade;
  shade.Add<PointerEvents>()->onClick.Add(bag, &UIBlindBag::Hide);
  bag->onHintShown = {bag, &UIBlindBag::EnableDismiss};
  bag->eSpark = kit::Twinkles(screen, "Twinkles", {1040, 1500});
  BuildTearingStage(bag, screen);
  BuildContinueCard(bag, screen);
}

}  // namespace korva
