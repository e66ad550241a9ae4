// The game-wide state, and the one door to the ad networks. It lives for the whole run.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/per_run.h"
#include "game/core/singleton.h"

namespace korva {

// Only the first three stages are ever current; all index Home's table of unlock days.
KORVA_ENUM(StageScreen, None, Home, SushiRollGame, LiveStream, Delivery, MiniMart, DailyMission, MiniGame)
enum class LevelType { Main, Special };

using MissionSuccessEvent = Event<int>;

class GlobalController : public SelfRegistering<GlobalController> {
 public:
  // The test switch: no ads, rewards at once, a short splash, and no locks.
  bool ForTesting = false;

  static constexpr Vec2 ScreenResolution{1080, 1920};
  static constexpr Vec2 FixedStageResolution{1080, 1920};
  static constexpr float StageCameraSize = 5;
  static constexpr int SpecialLevelGap = 8;
  static constexpr char DefaultPlayerName[] = "Pimo";

  static PerRun<std::string> StartSceneName;
  static PerRun<StageScreen> CurrentStage;
  static PerRun<bool> IsSoundOn, IsBgmOn, IsHapticOn, IsRated, IsTutDone, IsDailyShown;
  static PerRun<bool> IsDayUp;  // A finished day waits for the new-day screen.
  static PerRun<int> LoginDay, RewardDay, CurrentDayIndex, ReplayingLevel, ReplayCount;
  static PerRun<int> PlayTimes, TotalLoseTimes, CurrentLevelSpecialIndex, CurrentLevelInGame, NumLevelsTillSpecial;
  static PerRun<float> TotalDistance;
  static PerRun<LevelType> CurrentLevelType;

  static float ScreenRatio();
  // Whether canvases keep their width, as they do on a screen narrower than the design.
  static bool IsScreenNarrow() { return ScreenRatio() < FixedStageResolution.x / FixedStageResolution.y; }
  // What a camera of StageCameraSize shows, in world units.
  static Vec2 ScreenSize();
  static bool IsRu();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;

  // `callback` runs when the video pays. A video that is not ready does nothing at all.
  void ShowRewardedVideo(Action callback, const std::string& placement);
  void ShowInterstitial(const std::string& placement);
  void ShowBanner();
  void HideBanner();
  void ShowMREC();
  void HideMREC();
  // Keeps the medium rectangle off a screen that has no room for it, for as long as that screen lives or until this is
  // called with none. One that is asked for comes back then.
  void HoldMRECFor(ObjectRef screen);
  // Whether an app-open ad is now showing.
  bool ShowAOA(Action onClose);

  void RateGame();
  void ShowLeaderboard();
  void ShareScore(const MissionSuccessEvent*) {}
  void MoreGames() {}
  void LikePageInstagram(const MissionSuccessEvent* e) { Raise(e, 0); }
  void FollowTwitter(const MissionSuccessEvent* e) { Raise(e, 1); }
  void SubscribeYoutube(const MissionSuccessEvent* e) { Raise(e, 2); }
  void LikePageFacebook(const MissionSuccessEvent* e) { Raise(e, 3); }

 private:
  static void Raise(const MissionSuccessEvent* event, int link) {
    if (event) (*event)(link);
  }

  int appOpenCount = 0;
  bool isMRECAskedFor = false;
  ObjectRef mrecHolder;
};

inline GlobalController& Ads() { return *GlobalController::Instance(); }

}  // namespace korva
