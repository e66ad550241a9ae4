// A sum of coins, as the shops show it.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

// Puts "Coin" at the left end of `plate` and centres "Price" in the rest of it. Returns the price's label.
inline Node AddPrice(Node plate, float textSize) {
  const float coin = textSize * 1.15f, margin = textSize * 0.3f, lift = textSize * 0.06f;
  plate.Image("Coin", "ui/coin").Size(coin, coin).Pin(Align::kLeft, margin + coin / 2, lift);
  return plate.Label("Price", style::kNumber.WithSize(textSize)).Fill(margin + coin, 2 * lift, 1.3f * margin, 0);
}

}  // namespace korva
