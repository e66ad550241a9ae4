// The platform's social service.
#pragma once

namespace korva {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsSignedIn() = 0;
  virtual void ShowLeaderboard() = 0;
};

}  // namespace korva
