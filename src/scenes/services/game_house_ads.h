// The house ads of this game: its own dishes and outfits.
#pragma once

#include "scenes/services/campaign.h"
#include "sdk/local/house_ads.h"

namespace korva {

class GameHouseAds : public HouseAds {
 public:
  GameHouseAds();

  int CampaignCount() const override { return static_cast<int>(campaigns_.size()); }
  Ref<AdView> Build(ObjectRef parent, AdKind kind, int campaign) const override;
  Ref<AdView> BuildConsentForm(ObjectRef parent) const override;
  // A photograph of the medium rectangle.
  TextureRef NativePicture(int campaign) const override;

 private:
  std::vector<Campaign> campaigns_;
};

}  // namespace korva
