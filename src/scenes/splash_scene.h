// The scene "Splash": the services that live for the whole run, and the loading screen.
#pragma once

#include "scenes/kit/node.h"
#include "scenes/launch.h"

namespace korva {

void BuildSplashScene(const LaunchOptions& options);

// services/: the ad, analytics and attribution controllers, under the keep-alive object.
void BuildServices(Node keepAlive);

}  // namespace korva
