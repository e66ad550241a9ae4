// The scenery of the order game. The counter's far edge runs across the screen just under its middle.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

// What the customers order, as the pictures of sushi_bar/ are named.
inline constexpr std::array<std::string_view, 6> kSushiBarMenu{"salmon", "maki", "egg", "roe", "onigiri", "octopus"};
inline constexpr float kSushiBarCounterY = -20, kSushiBarCustomerX = -290;

struct SushiBar {
  Node aisle;    // Between the wall and the counter; as large as the screen.
  Node worktop;  // From the counter's far edge to the bottom of the screen.
  Node mat;      // Where the plate goes.
};

SushiBar BuildSushiBar(Node parent);

}  // namespace korva
