// The store review and the social service of a machine that has neither: they answer as the real ones would, and note
// in the log where a phone would open a screen of its own.
#pragma once

#include "engine/core/log.h"
#include "sdk/local/ad_stage.h"
#include "sdk/social_sdk.h"
#include "sdk/store_review_sdk.h"

namespace korva {

class LocalStore : public StoreReviewSdk, public SocialSdk {
 public:
  explicit LocalStore(Ref<AdStage> stage) : stage_(stage) {}

  void RequestReviewInfo(Callback<const std::optional<ReviewInfo>&> onComplete) override {
    const auto info = stage_->Settings().offline ? std::nullopt : std::optional(ReviewInfo{"local"});
    stage_->Post([onComplete, info] { onComplete(info); });
  }
  void LaunchReviewFlow(const ReviewInfo&) override { Log::Info("The store's review flow was launched."); }

  bool IsSignedIn() override { return stage_->Settings().signedIn; }
  void ShowLeaderboard() override { Log::Info("The leaderboard was asked for."); }

 private:
  Ref<AdStage> stage_;
};

}  // namespace korva
