// Starts the attribution service when its object starts.
#pragma once

#include "engine/scene/component.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdk.h"

namespace korva {

class AttributionStarter : public Component {
 public:
  std::string developerKey;

  void Start() override { Sdk<AttributionSdk>().Start(developerKey); }
};

}  // namespace korva
