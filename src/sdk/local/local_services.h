// Installs the services that run on this machine; nothing leaves it. It must wake before any controller starts, and
// live for the whole run.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class AdStage;
class LocalAnalytics;

class LocalServices : public Component {
 public:
  Ref<AdStage> stage;

  void Awake() override;
  // The worker threads are joined at the end of the frame that started them, so that their results arrive in the same
  // frame of every replay.
  void Layout() override;

 private:
  std::shared_ptr<LocalAnalytics> analytics_;
};

}  // namespace korva
