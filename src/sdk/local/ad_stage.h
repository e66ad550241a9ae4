// What the two local ad networks share: the canvas above the game, its one place for a full-screen ad, the order of the
// campaigns, the player's consent, and the way their answers reach the game.
#pragma once

#include <deque>

#include "engine/core/random.h"
#include "sdk/local/house_ads.h"

namespace korva {

class AdStage : public Component {
 public:
  static constexpr float kVideoSeconds = 3;
  // So that the splash is seen before an ad covers it. Everything else loads in a frame.
  static constexpr float kAppOpenLoadSeconds = 2;

  // What becomes of a full-screen ad. Each is posted, and may be empty.
  struct Listener {
    std::function<void()> displayed, displayFailed, clicked, paid, closed;
  };
  // A campaign, or why there is none.
  struct Fill {
    int campaign = 0;
    std::optional<std::string> error;
  };

  std::shared_ptr<SettingsFile> settingsFile;
  std::shared_ptr<const HouseAds> houseAds;
  ObjectRef inlineLayer, fullScreenLayer;  // Both fill the screen.

  const ServiceSettings& Settings() { return settingsFile->Current(); }

  // Runs `answer` from the main loop, after those posted earlier with the same delay, also while game time stands
  // still.
  void Post(std::function<void()> answer, float delay = 0);
  void Load(AdKind kind, std::function<void(const Fill&)> answer);
  Ref<AdView> BuildInline(AdKind kind, int campaign);
  // One at a time: it waits for those that came before.
  void ShowFullScreen(AdKind kind, int campaign, Listener listener);

  bool HasConsent();
  bool IsConsentRequired();
  void ShowConsentForm(std::function<void()> onDismissed);

  void Awake() override;

 private:
  struct Showing {
    std::function<Ref<AdView>()> build;
    bool holdsGame;
    Listener listener;
  };

  int NextCampaign();
  void ShowNext();
  void OnClosed(const Showing& showing);
  void HoldGame(bool isHeld);

  RandomStream random_;  // Its own, so that ads never change the game's draws.
  std::vector<int> deck_;
  std::deque<Showing> waiting_;
  bool isTaken_ = false;
  float gameTimeScale_ = 1;
};

}  // namespace korva
