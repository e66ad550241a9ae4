/*
 * Builds the house ad that is asked for by kind and by the campaign's index, from campaigns read
 * once at construction. Full-screen kinds, banners and rectangles are each passed on to their own
 * layout. A native ad can also be had as a picture: NativePicture sets up the rectangle in a scene
 * of its own, renders it once and takes it down again.
 */
#include "scenes/services/game_house_ads.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "scenes/services/ad_cards.h"

namespace korva {
namespace {

constexpr int kStudioLayer = Layers::kCount - 1;  // Nothing else is on it.

}  // namespace

GameHouseAds::GameHouseAds() : campaigns_(ReadCampaigns(TableEntry("house_ads"))) {}

Ref<AdView> GameHouseAds::Build(ObjectRef parent, AdKind kind, int campaign) const {
  // Throws for an index outside the table.
  const Campaign& chosen = campaigns_.at(campaign);
  switch (kind) {
    case AdKind::banner: return ads::BuildBanner(parent, chosen);
    case AdKind::collapsible_banner: return ads::BuildCollapsibleBanner(parent, chosen);
    case AdKind::mrec:
    case AdKind::native: return ads::BuildRectangle(parent, chosen);
    case AdKind::rewarded: return ads::BuildVideo(parent, chosen);
    // Any kind not named above gets the poster.
    default: return ads::BuildPoster(parent, chosen);
  }
}

Ref<AdView> GameHouseAds::BuildConsentForm(ObjectRef parent) const { return ads::BuildConsentForm(parent); }

TextureRef GameHouseAds::NativePicture(int campaign) const {
  const ObjectRef studio = Object::Create("NativeAdStudio");
  studio->layer = kStudioLayer;
  const auto camera = Node(studio).Group("Camera").Add<Camera>();
  // Disabled, so that it takes no part in the regular frames and draws just when Render is called.
  camera->SetEnabled(false);
  camera->cullingMask = Layers::MaskOf(kStudioLayer);
  camera->backgroundColor = kClear;
  // Half the picture's height in world units: 500 pixels at 100 to the unit would give 2.5.
  camera->orthographicSize = kRectangleSize.y / kPixelsPerUnit / 2;
  World::Build([&] { Build(Node(studio).Group("Canvas").Add<Canvas>(), AdKind::native, campaign); });

  const TextureRef picture = camera->Render(kRectangleSize);
  // Turned off at once, so the studio is out of the way whenever Destroy takes effect.
  studio->SetActive(false);
  Destroy(studio);
  return picture;
}

}  // namespace korva
