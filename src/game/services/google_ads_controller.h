// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class GoogleAdsController : public Singleton<GoogleAdsController> {
 public:
  bool isShowingAOAAd = false;
  bool ShowAOAAdIfAvailable(Action) { return false; }
};

}  // namespace korva
