/*
 * Takes a finished button from the kit and rearranges its face into a row of caption, coin and
 * amount. The amount starts out without text.
 */
#include "scenes/kit/claim_buttons.h"

#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"

namespace korva::kit {
namespace {

Node WithAmount(Node button, float captionX, float coinX) {
  const float height = button->sizeDelta.y, lift = height * 0.06f;
  const TextStyle font = button.Caption().Get<Text>()->style;
  // Undoes the Fill that Button gave the caption, so that it is centred on a point and leaves room
  // for the coin.
  button.Caption().Pin(Align::kCenter, captionX, lift).Size(0, 0);
  button.Face().Image("Coin", "ui/coin").Size(height / 2, height / 2).At(coinX, lift);
  button.Face()
      .Label("Amount", font)
      .Aligned(Align::kLeft)
      .Pivot(Align::kLeft)
      .Size(height * 1.15f, 0)
      .At(coinX + height * 0.29f, lift);
  return button;
}

}  // namespace

Node VideoClaimButton(Node parent) {
  const Node button = VideoButton(parent, "ClaimVideo", "Claim", {720, 168});
  return WithAmount(button, -94, 72).Plays(Pulsing(1.04f));
}

Node PlainClaimButton(Node parent) {
  return WithAmount(Button(parent, "Claim", "green", "Claim", {440, 124}), -92, 34);
}

}  // namespace korva::kit
