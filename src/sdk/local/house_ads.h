// The look of the house ads, which the local services are handed: they know when an ad shows, but not what it shows.
#pragma once

#include "engine/graphics/texture.h"
#include "sdk/local/ad_view.h"
#include "sdk/local/service_settings.h"

namespace korva {

class HouseAds {
 public:
  static constexpr float kDensity = 2.5f;  // Screen pixels to an ad unit.
  static constexpr Vec2 kBannerSize = Vec2(320, 50) * kDensity;
  static constexpr Vec2 kRectangleSize = Vec2(300, 250) * kDensity;

  virtual ~HouseAds() = default;

  // A campaign is one thing to advertise. Each comes in every kind.
  virtual int CampaignCount() const = 0;
  // A full-screen view fills its parent and takes every press. The others have a size, and are placed by the caller.
  virtual Ref<AdView> Build(ObjectRef parent, AdKind kind, int campaign) const = 0;
  virtual Ref<AdView> BuildConsentForm(ObjectRef parent) const = 0;
  virtual TextureRef NativePicture(int campaign) const = 0;
};

}  // namespace korva
