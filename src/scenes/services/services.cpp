// STARTER
#include "game/services/analytics_controller.h"
#include "game/services/google_ads_controller.h"
#include "game/services/max_ads_controller.h"
#include "scenes/splash_scene.h"

namespace korva {

void BuildServices(Node keepAlive) {
  keepAlive.Group("Mediation").Add<MAXAdsController>();
  keepAlive.Group("SecondNetwork").Add<GoogleAdsController>();
  keepAlive.Group("Analytics").Add<AnalyticsController>();
}

}  // namespace korva
