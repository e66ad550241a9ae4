/*
 * Builds the local services from the settings and installs each under its SDK interface. From then
 * on, Layout joins the analytics workers and has their events written.
 */
#include "sdk/local/local_services.h"

#include "engine/device/device.h"
#include "sdk/local/local_ad_network.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_mediation.h"
#include "sdk/local/local_store.h"
#include "sdk/sdk.h"

namespace korva {

void LocalServices::Awake() {
  const ServiceSettings& settings = stage->Settings();
  if (settings.region) Device::SetRegion(*settings.region);
  // These services are all that the game connects to, so a machine without a network can play.
  Device::SetNetworkProbe([file = stage->settingsFile] {
    return file->Current().offline ? Reachability::NotReachable : Reachability::ViaLocalAreaNetwork;
  });

  analytics_ = std::make_shared<LocalAnalytics>(settings);
  // One object serves both the review and the social interface.
  const auto store = std::make_shared<LocalStore>(stage);
  InstallSdk<MediationSdk>(std::make_shared<LocalMediation>(stage));
  InstallSdk<AdNetworkSdk>(std::make_shared<LocalAdNetwork>(stage));
  InstallSdk<AnalyticsSdk>(analytics_);
  InstallSdk<AttributionSdk>(std::make_shared<LocalAttribution>());
  InstallSdk<StoreReviewSdk>(store);
  InstallSdk<SocialSdk>(store);
}

void LocalServices::Layout() {
  if (analytics_) analytics_->AwaitContinuations();
}

}  // namespace korva
