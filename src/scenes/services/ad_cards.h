// The layouts of the house ads, one for each shape.
#pragma once

#include "scenes/services/ad_parts.h"

namespace korva::ads {

// Full screen. Each has a button "AdClose"; once a video has paid, "AdDone" takes its place.
Ref<AdView> BuildPoster(Node parent, const Campaign& campaign);
Ref<AdView> BuildVideo(Node parent, const Campaign& campaign);
Ref<AdView> BuildConsentForm(Node parent);

Ref<AdView> BuildBanner(Node parent, const Campaign& campaign);
Ref<AdView> BuildRectangle(Node parent, const Campaign& campaign);
// A banner with a rectangle above it, which the player can fold away.
Ref<AdView> BuildCollapsibleBanner(Node parent, const Campaign& campaign);

}  // namespace korva::ads
