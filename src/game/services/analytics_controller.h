// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  void LogCustomEvent(const std::string&, const std::string&, const std::string&) {}
};

inline void LogEvent(const std::string& name, const std::string& param = "", const std::string& value = "") {
  AnalyticsController::Instance()->LogCustomEvent(name, param, value);
}

}  // namespace korva
