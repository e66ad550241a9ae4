/*
 * Builds the card that explains the game and the card that pays for it, and leaves their panels,
 * buttons and amount texts in the MiniGame for it to show and fill. Presses go straight to the
 * game's own methods. Both cards open with a masked picture in which guests stand. The counts and
 * the reward on the start card are read while it is built, so they must be set before.
 */
#include "scenes/cooking/mini_game_panels.h"

#include <fmt/core.h>

#include "engine/ui/rect_mask.h"
#include "game/cooking/mini_game.h"
#include "scenes/cooking/sushi_bar.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/claim_buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// A picture across the top of a card, which cuts off whoever stands in it at its lower edge.
Node Vignette(Node card, float height) {
  // The frame's top edge stays 90 below the card's whatever the height: at 360 its centre is at
  // -270, and -270 + 180 = -90.
  const Node frame = card.Image("Vignette", "ui/box_flat").Size(780, height).Pin(Align::kTop, 0, -90 - height / 2);
  const Node window = frame.Tint(style::kBlush).Group("Window").Fill();
  window.Add<RectMask>();
  return window;
}

Node Guest(Node vignette, std::string_view face, float x, float scale) {
  // The place holds the position and scale, so the animation on the picture inside leaves them
  // alone. Guests stand 50 below the window's edge, where the mask hides the end of the picture; a
  // bob of 40 at a scale of 0.6 comes to 24, too little to bring it into view.
  const Node place = vignette.Group("GuestPlace").Pin(Align::kBottom, x, -50).Scale(scale);
  return place.Image("Guest", fmt::format("customers/{}", face)).Pivot(Align::kBottom);
}

void BuildExample(Node card) {
  const Node picture = Vignette(card, 360);
  Guest(picture, "grandma_normal", -240, 0.64f).Plays(kit::Swaying(2, 2.4f));
  const Node bubble = picture.Image("Example", "sushi_bar/bubble").At(130, 10).Scale(0.76f);
  bubble.Image("Board", "sushi_bar/board").At(5, -56);
  for (int i = 0; i < 3; ++i) {
    // The pieces stand at -169, 5 and 179, centred on the board at 5. They are the first three of
    // the menu, which must not get shorter than that.
    bubble.Image("Piece", fmt::format("sushi_bar/{}", kSushiBarMenu[i])).At(5 + 174.f * (i - 1), 12).Scale(0.8f);
  }
  bubble.Image("Heart", "ui/icon_heart").At(240, 130).Plays(kit::Pulsing(1.15f, 0.8f));
}

}  // namespace

void BuildStartPanel(MiniGame& game, Node parent) {
  const Node panel = kit::Modal(parent, "StartPanel", style::kShade.WithAlpha(0.45f));
  game.popUpStartGame = panel;
  const Node card = kit::Card(panel, {900, 1040}, "Sushi Go").At(0, -20);
  BuildExample(card);
  card.Label("Rules", style::kBody, "Tap the sushi in the same order before the heart runs out!")
      .At(0, -20)
      .Wrap(760, 140);

  const Node goal = card.Image("Goal", "ui/well").Size(780, 116).At(0, -170);
  goal.Label("Orders", style::kBody, fmt::format("Serve {} customers", game.numberOfOrder)).Fill(36, 0, 270, 4);
  goal.Image("Coin", "ui/coin").Size(80, 80).At(176, 0);
  goal.Label("Reward", style::kNumber, std::to_string(game.rewardAmount)).Size(140, 0).At(290, 0);

  kit::Button(card, "Start", "green", "Start", {500, 164})
      .At(0, -366)
      .Plays(kit::Pulsing(1.05f))
      .OnPress(&game, &MiniGame::StartMiniGame);
}

void BuildWinPanel(MiniGame& game, Node parent) {
  const Node panel = kit::Modal(parent, "WinPanel");
  game.popUpWin = panel;
  const Node card = kit::Card(panel, {900, 1140}, "All Served!").At(0, -30);
  const Node picture = Vignette(card, 400);
  // Wider than the 780 of the picture, so the mask trims the rays to its edges. They come before
  // the guests to lie behind them.
  kit::Rays(picture, "Rays", 1000, style::kCream).At(0, -100);
  Guest(picture, "office_happy", -96, 0.66f).Plays(kit::Bobbing(26, 0.74f));
  Guest(picture, "sporty_happy", 104, 0.66f).Plays(kit::Bobbing(26, 0.62f));
  Guest(picture, "grandma_happy", -268, 0.56f).Plays(kit::Bobbing(26, 0.86f));
  Guest(picture, "kid_happy", 272, 0.6f).Plays(kit::Bobbing(40, 0.54f));
  card.Image("Coins", "ui/coins_3").At(0, 70);
  card.Label("Thanks", style::kBody, "They loved it, and left a tip!").At(0, -92).Size(780, 0);

  game.buttonRewardX = kit::VideoClaimButton(card).At(0, -246).OnPress(&game, &MiniGame::WatchAdsToClaimDouble);
  // Both amounts are found by name on the button's face, so the kit's claim buttons must keep a
  // child called "Amount".
  game.textCoinRewardPlus = Node(game.buttonRewardX).Face().Child("Amount");
  game.buttonClaim = kit::PlainClaimButton(card).At(0, -424).OnPress(&game, &MiniGame::ClaimCoin);
  game.textCoinReward = Node(game.buttonClaim).Face().Child("Amount");
  // It hangs from the panel, not the card, and comes after the card, so it is drawn over it.
  game.eConfetti = kit::Sounding(kit::Confetti(panel, "Confetti"), "fanfare");
}

}  // namespace korva
