// The store's in-app review flow.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/callback.h"

namespace korva {

struct ReviewInfo {
  std::string token;
};

class StoreReviewSdk {
 public:
  virtual ~StoreReviewSdk() = default;

  // Answers later, on the main thread; with nothing after an error.
  virtual void RequestReviewInfo(Callback<const std::optional<ReviewInfo>&> onComplete) = 0;
  // The store decides whether the player sees anything.
  virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace korva
