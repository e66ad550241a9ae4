// The analytics and attribution fronts, the remote values, and the other services behind the facade.
#include <thread>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/services/analytics_controller.h"
#include "game/services/appsflyer_controller.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_store.h"
#include "sdk/sdk.h"
#include "services_test.h"

namespace korva {
namespace {

// A bare fragment, so that WithRemote can add the braces and more entries. Two of the numbers lose
// something on the way: 4294967303 is 2^32 + 7, so its low 32 bits are 7, and 5.9 arrives as an
// interval of 5.
constexpr char kRemote[] =
    R"("remote_config": {"inter_ads_interval": 5.9, "inter_ads_start_level": 3, "collap_ads_levels": 4294967303})";

class Analytics : public ServicesTest {
 protected:
  // The text in more follows the remote values directly, so it has to start with a comma, as the
  // offline entry does.
  static std::string WithRemote(std::string_view more = "") { return fmt::format("{{{}{}}}", kRemote, more); }

  // In place of the one whose threads each frame joins.
  template <class Service>
  static void InstallUnjoined() {
    InstallSdk<AnalyticsSdk>(std::make_shared<Service>(ServiceSettings::Parse(WithRemote())));
  }
};

TEST_F(Analytics, RemoteValuesChangeThePacingAndMissingOnesLeaveIt) {
  Launch(WithRemote());
  EXPECT_EQ(Mediation().TimeShowSwitchAppAds, 20);
  EXPECT_EQ(Network().CollapAdsLevels, 7);  // The low 32 bits.
  // The wait in Launch and these 3 seconds together pass the 5-second interval, so the refusal
  // comes from the day. Days count from zero: with a start level of 3, index 1 is too early and
  // index 2 is enough.
  game->Wait(3);
  EXPECT_FALSE(ShowsInterstitial());
  SavedGame().DayIndex = 2;
  EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Analytics, OfflineNothingIsFetchedAndTheNetworkIsUnreachableUntilThatChanges) {
  Launch(WithRemote(R"(, "offline": true)"));
  ExpectError("No network");
  EXPECT_EQ(Device::Network(), Reachability::NotReachable);
  SetServices(WithRemote());
  game->Wait(1);
  EXPECT_NE(Device::Network(), Reachability::NotReachable);
  // Coming back online does not bring the values by itself within that second: the interval is
  // still the default 20, not the remote 5.
  EXPECT_EQ(Mediation().TimeShowAds, 20);
}

TEST_F(Analytics, AServiceThatIsNotReadyGetsOneErrorAndNoFetch) {
  struct Unavailable : LocalAnalytics {
    using LocalAnalytics::LocalAnalytics;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
      // Goes through the base service and swaps the status alone, so the answer still arrives by
      // the usual path.
      LocalAnalytics::CheckAndFixDependencies(
          [continuation](auto) { continuation(DependencyStatus::UnavailableOther); });
    }
  };
  Launch();
  InstallUnjoined<Unavailable>();
  AnalyticsController::Instance()->Init();
  // Frames do not join this service's threads, so the test waits for them itself. Otherwise the
  // step could run before the status is in, and the error would be missing.
  Sdk<AnalyticsSdk>().AwaitContinuations();
  game->Step();
  ExpectError("UnavailableOther");
  EXPECT_THAT(AnalyticsEvents(), IsEmpty());
  EXPECT_EQ(Mediation().TimeShowAds, 20);
}

// The two HandOver tests are the ones to run under the thread sanitizer.
TEST_F(Analytics, HandOverWorksWhileTheMainLoopRunsBesideTheWorkers) {
  Launch();
  InstallUnjoined<LocalAnalytics>();
  AnalyticsController::Instance()->Init();
  // Measured in real time, not game time: if the values do not come, the loop ends and the check
  // below fails instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Mediation().TimeShowAds == 20 && std::chrono::steady_clock::now() < deadline) {
    LogEvent("meanwhile");
    game->Step();
  }
  EXPECT_EQ(Mediation().TimeShowAds, 5);
  EXPECT_EQ(Mediation().InterStartLevel, 3);
}

TEST_F(Analytics, HandOverThatIsUnderWayIsAwaitedOnQuitting) {
  struct Slow : LocalAnalytics {
    using LocalAnalytics::LocalAnalytics;
    void FetchAndActivate() override { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  };
  Launch();
  InstallUnjoined<Slow>();
  AnalyticsController::Instance()->Init();
  game->Relaunch();
  EXPECT_THAT(AnalyticsEvents("app_open"), SizeIs(2));  // That run's, and the new one's.
}

TEST_F(Analytics, EveryLaunchRecordsTheSameAndGetsItsValuesInTheSameFrame) {
  // An order that hangs on thread timing could come out right once, hence the repeats. The values
  // must be absent before the first step and present right after it.
  for (int launch = 0; launch < 20; ++launch) {
    Open(WithRemote());
    ASSERT_EQ(Mediation().TimeShowAds, 20);
    LogEvent("early");
    game->Step();
    ASSERT_EQ(Mediation().TimeShowAds, 5);
    ASSERT_THAT(NamesOf(AnalyticsEvents()), ElementsAre("app_open", "early", "ad_inter_load", "ad_mrec_load"));
  }
}

TEST_F(Analytics, EventsCarryTheirParameters) {
  Launch();
  AnalyticsController& analytics = *AnalyticsController::Instance();
  LogEvent("bare");
  analytics.LogLevelStart(7);
  analytics.LogLevelSkip(1234, 30, 2);
  analytics.LogLevelComplete(7, 30, 2);
  analytics.LogLevelFail(7, 30, 2);
  analytics.LogUnlock("unlock_", 12);
  analytics.LogEarnCurrency("coin", 1LL << 40, "wheel");
  analytics.LogSpendCurrency("coin", 5, "nori");
  // Levels are padded to three digits and longer ones are not cut: 7 gives 007, 12 gives 012, 1234
  // stays. An event without parameters still carries one empty pair, while an unlock carries none.
  // The earned value, 2^40, does not fit in 32 bits.
  EXPECT_EQ(AnalyticsEvents(),
            (std::vector<RecordedEvent>{
                {"bare", {{"", ""}}},
                {"level_start", {{"level", "007"}}},
                {"skip_1234", {{"playtime", "30"}, {"attempts", "2"}}},
                {"level_complete", {{"level", "007"}, {"timeplayed", "30"}}},
                {"complete_level_007", {{"level", "007"}, {"timeplayed", "30"}}},
                {"level_fail", {{"level", "007"}, {"failcount", "2"}}},
                {"fail_level_007", {{"level", "007"}, {"timeplayed", "30"}}},
                {"unlock_012", {}},
                {"earn_virtual_currency",
                 {{"virtual_currency_name", "coin"}, {"value", "1099511627776"}, {"source", "wheel"}}},
                {"spend_virtual_currency", {{"virtual_currency_name", "coin"}, {"value", "5"}, {"item_name", "nori"}}},
            }));

  AppsflyerController& attribution = *AppsflyerController::Instance();
  attribution.LogCustomEvent("one", "key", "value");
  attribution.LogCustomEvent("own", {{"key", "value"}});
  // The form with a single key adds af_currency itself, so passing that key would double it. It
  // throws, and the list below shows that nothing was recorded.
  EXPECT_THROW(attribution.LogCustomEvent("twice", "af_currency", "EUR"), std::invalid_argument);
  EXPECT_EQ(AttributionEvents(), (std::vector<RecordedEvent>{{"one", {{"key", "value"}, {"af_currency", "USD"}}},
                                                             {"own", {{"key", "value"}}}}));
}

TEST_F(Analytics, TheReviewFlowNeedsItsInformationAndTheLeaderboardASignedInPlayer) {
  struct Store : LocalStore {
    using LocalStore::LocalStore;
    int reviews = 0, leaderboards = 0;
    void LaunchReviewFlow(const ReviewInfo&) override { ++reviews; }
    void ShowLeaderboard() override { ++leaderboards; }
  };
  Launch();
  const auto store = std::make_shared<Store>(FindObjectOfType<AdStage>());
  InstallSdk<StoreReviewSdk>(store);
  InstallSdk<SocialSdk>(store);
  // The counts add up over both rounds, so the refused round has to come first. Being offline
  // leaves the review without its information, and without signed_in the leaderboard stays closed;
  // the second settings lift both.
  for (const auto& [settings, expected] : {std::pair(R"({"offline": true})", 0), {R"({"signed_in": true})", 1}}) {
    SetServices(settings);
    Ads().RateGame();
    Ads().ShowLeaderboard();
    game->Step();
    EXPECT_EQ(store->reviews, expected);
    EXPECT_EQ(store->leaderboards, expected);
  }
}

}  // namespace
}  // namespace korva
