// The services that run on this machine, the canvas of their ads, and the controllers that drive them.
#include "engine/graphics/layers.h"
#include "engine/ui/canvas.h"
#include "game/services/analytics_controller.h"
#include "game/services/appsflyer_controller.h"
#include "game/services/google_ads_controller.h"
#include "game/services/max_ads_controller.h"
#include "scenes/services/game_house_ads.h"
#include "scenes/splash_scene.h"
#include "sdk/attribution_starter.h"
#include "sdk/local/ad_stage.h"
#include "sdk/local/local_services.h"

namespace korva {
namespace {

// Sets up the ad stage and the service controllers under one parent node. BuildServices makes the
// stage first, since its settings supply the attribution key, the SDK key and the ad unit ids that
// the controllers are given. The ad kinds are split between two controllers, and only the app-open
// unit goes to both. The stage itself is handed to LocalServices.
constexpr int kAdSortingOrder = 1000;

// It has no camera of its own: in every scene, the one that draws the UI shows 100 screen pixels to a unit.
Ref<AdStage> BuildAdStage(Node parent) {
  const Node canvas = parent.Group("Ads");
  canvas->layer = Layers::kUI;
  canvas.Add<Canvas>()->sortingOrder = kAdSortingOrder;
  const auto stage = canvas.Add<AdStage>();
  // BuildServices asks the stage for its settings as soon as this function returns, so the file is
  // attached here.
  stage->settingsFile = std::make_shared<SettingsFile>();
  stage->houseAds = std::make_shared<GameHouseAds>();
  stage->inlineLayer = canvas.Group("Inline").Fill();
  // Made after the inline layer, so that a full-screen ad covers the banners and cards.
  stage->fullScreenLayer = canvas.Group("FullScreen").Fill();
  return stage;
}

}  // namespace

void BuildServices(Node keepAlive) {
  const Ref<AdStage> stage = BuildAdStage(keepAlive);
  keepAlive.Group("LocalServices").Add<LocalServices>()->stage = stage;
  const ServiceSettings& settings = stage->Settings();

  const Node attribution = keepAlive.Group("Attribution");
  attribution.Add<AttributionStarter>()->developerKey = settings.attributionKey;
  attribution.Add<AppsflyerController>();
  keepAlive.Group("Analytics").Add<AnalyticsController>();

  // The controller exists before its key and ids are assigned, so its constructor can't use them.
  const auto mediation = keepAlive.Group("Mediation").Add<MAXAdsController>();
  mediation->sdkKey = settings.sdkKey;
  mediation->adUnitIdBanner = settings.Unit(AdKind::banner);
  mediation->adUnitIdInter = settings.Unit(AdKind::interstitial);
  mediation->adUnitIdReward = settings.Unit(AdKind::rewarded);
  mediation->adUnitIdMREC = settings.Unit(AdKind::mrec);
  mediation->adUnitIdAOA = settings.Unit(AdKind::app_open);

  const auto network = keepAlive.Group("SecondNetwork").Add<GoogleAdsController>();
  network->aoa_unit_id = settings.Unit(AdKind::app_open);
  network->collap_ad_unit_id = settings.Unit(AdKind::collapsible_banner);
  // A kind of its own: the mediation's interstitial has a different entry in the settings, so the
  // two can be changed separately.
  network->inter_unit_id = settings.Unit(AdKind::fallback_interstitial);
  network->native_unit_id = settings.Unit(AdKind::native);
}

}  // namespace korva
