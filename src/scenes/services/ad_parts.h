// The pieces that the house ads are made of. Whatever moves does so in real time, since the game's time stands still
// under a full-screen ad.
#pragma once

#include "scenes/kit/node.h"
#include "scenes/services/campaign.h"
#include "sdk/local/ad_view.h"

namespace korva::ads {

// The mark that says "Ad".
Node Tag(Node parent);
// Fills the parent, and catches its presses.
Node Wall(Node parent, const Campaign& campaign);
Node Rays(Node parent, float size);
// Fills the parent, with its lace along the top.
Node Tablecloth(Node parent, const Campaign& campaign, float patternScale = 1);
Node Streamer(Node parent, const Campaign& campaign, std::string animation);
Node Pet(Node parent, const Campaign& campaign);
Node Dish(Node parent, const Campaign& campaign, float size);
Node Sticker(Node parent, const Campaign& campaign);
// Counts as a click on the ad, and sends up hearts.
Node LikeButton(Node parent, Ref<AdView> view, Vec2 size);

Node Pulsing(Node node);
Node PoppingIn(Node node, float delay);

}  // namespace korva::ads
