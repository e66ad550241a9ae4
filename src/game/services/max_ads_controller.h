// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class MAXAdsController : public Singleton<MAXAdsController> {
 public:
  void ShowRewarded(const Event<>& callback, const std::string&) { callback(); }
  void ShowInter(const std::string&, bool) {}
  void ShowBanner() {}
  void HideBanner() {}
  void ShowMREC() {}
  void HideMREC() {}
  bool ShowAOA(Action) { return false; }
};

}  // namespace korva
