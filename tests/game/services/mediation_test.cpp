// The mediation controller, driven through the facade and the local services.
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "services_test.h"

namespace korva {
namespace {

using Mediated = ServicesTest;

TEST_F(Mediated, AWatchedVideoPaysOnceAndASkippedOneNothing) {
  Launch();
  Ads().ShowRewardedVideo(counter->Counting(), "Lucky Spin");
  game->Wait(2.9f);
  EXPECT_EQ(game->TextOf("AdCountdown"), "1");
  SkipAd(*game);
  game->Wait(1);
  EXPECT_EQ(counter->count, 0);

  Ads().ShowRewardedVideo(counter->Counting(), "Lucky Spin");
  game->Wait(10);
  EXPECT_FALSE(game->CanTap("AdClose"));
  WatchVideo(*game);
  EXPECT_EQ(counter->count, 1);
  EXPECT_FALSE(IsAdOnScreen(*game));
}

TEST_F(Mediated, UnderAVideoTheGameStandsStillAndTakesNoInput) {
  Launch();
  // Taken before the video starts. The press begins on the free button and is released under the
  // video, so neither that half-finished press nor the full tap after it may count.
  const Vec2 button = game->PressPoint("GameButton");
  game->Down(button);
  game->Step();
  Ads().ShowRewardedVideo({}, "Lucky Spin");
  const double then = Time::Now();
  game->Up();
  game->TapAt(button);
  game->Wait(5);
  EXPECT_EQ(counter->count, 0);
  EXPECT_EQ(Time::Now(), then);
  EXPECT_TRUE(Audio::IsPaused());

  WatchVideo(*game);
  EXPECT_GT(Time::Now(), then);
  EXPECT_FALSE(Audio::IsPaused());
  game->Tap("GameButton");
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Mediated, AVideoThatFailsToDisplayPaysNothingAndIsReloaded) {
  Launch(R"({"rewarded": "fails_to_display"})");
  Ads().ShowRewardedVideo(counter->Counting(), "Lucky Spin");
  game->Step(2);
  EXPECT_FALSE(IsAdOnScreen(*game));
  EXPECT_EQ(Time::Scale(), 1);
  // An app-open ad is refused while another ad is up, which makes this a probe for state the
  // failed video left behind. The ad it brings is closed again by SkipAd.
  EXPECT_TRUE(Ads().ShowAOA({})) << "the failed video still counts as on the screen";
  SkipAd(*game);
  game->Wait(5);
  EXPECT_EQ(counter->count, 0);
  EXPECT_TRUE(Mediation().IsRewardReady());
  EXPECT_THAT(AnalyticsEvents(), IsEmpty());
  EXPECT_THAT(NamesOf(AttributionEvents()), ElementsAre("af_rewarded_logicgame", "af_rewarded_successfullyloaded"));
}

TEST_F(Mediated, AVideoOutlivesItsSceneButARewardDoesNot) {
  Launch();
  bool isPaid = false;
  // The action belongs to counter, a component of the scene. Loading the scene again destroys that
  // owner, so the video can still be watched to its end but its reward no longer runs.
  Ads().ShowRewardedVideo({counter, [&] { isPaid = true; }}, "RewardXCoin");
  Scenes::Load("Test");
  WatchVideo(*game);
  EXPECT_FALSE(isPaid);
}

TEST_F(Mediated, AnInterstitialThatARewardAsksForWaitsForTheVideoToClose) {
  Launch();
  // Gets past the interstitial interval. Without this the request inside the reward would be
  // refused for coming too early.
  game->Wait(20);
  Ads().ShowRewardedVideo({counter, [] { Ads().ShowInterstitial("Next Level"); }}, "SkipLevel");
  WatchVideo(*game);
  // The video is gone, yet time still stands: the interstitial has taken over, and closing it is
  // what sets the scale back to 1.
  EXPECT_EQ(Time::Scale(), 0);
  SkipAd(*game);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsAdOnScreen(*game));
}

TEST_F(Mediated, InterstitialsWaitForTheirIntervalAndTheirDay) {
  Launch();
  // With the wait in Launch this is still short of 20 seconds, and the next second passes it. The
  // two refusals after that are therefore due to day 0 and to noInter, not to the interval.
  game->Wait(17);
  EXPECT_FALSE(ShowsInterstitial());  // The first 20 s of the run.
  game->Wait(1);
  SavedGame().DayIndex = 0;
  EXPECT_FALSE(ShowsInterstitial());
  SavedGame().DayIndex = 1;
  Mediation().noInter = true;
  EXPECT_FALSE(ShowsInterstitial());
  Mediation().noInter = false;
  // A request turned down by the interval, the day or noInter leaves no trace in the funnel.
  EXPECT_THAT(AttributionEvents(), IsEmpty());

  EXPECT_TRUE(ShowsInterstitial());
  game->Wait(19.5f);
  EXPECT_FALSE(ShowsInterstitial());
  game->Wait(0.5f);
  EXPECT_TRUE(ShowsInterstitial());  // The refusal has not restarted the interval.

  // A switch interstitial follows its own interval. One second is enough here, while the ordinary
  // 20 would still refuse.
  Mediation().TimeShowSwitchAppAds = 1;
  game->Wait(1);
  Mediation().ShowInter("Switch", true);
  EXPECT_TRUE(IsAdOnScreen(*game));
}

TEST_F(Mediated, ARequestWithoutAReadyAdLoadsOnlyAnInterstitialAndKeepsItsTurn) {
  Launch(R"({"interstitial": "fails_to_load", "rewarded": "fails_to_load"})");
  // Retries come 2, 4, 8 and 16 seconds apart, so the failures fall about 0, 2, 6, 14 and 30
  // seconds after the first. At this point none is due, and the load seen below comes from the
  // request itself.
  game->Wait(20);
  SetServices("{}");
  ForgetEvents();
  Ads().ShowRewardedVideo(counter->Counting(), "Lucky Spin");
  EXPECT_FALSE(ShowsInterstitial());
  // The video request is noted but starts no load, whereas the interstitial request loads one at
  // once. Since that request showed nothing it did not use up the interval, and the next one
  // succeeds immediately.
  EXPECT_THAT(NamesOf(AttributionEvents()),
              ElementsAre("af_rewarded_logicgame", "af_inters_logicgame", "af_inters_successfullyloaded"));
  EXPECT_TRUE(ShowsInterstitial());
  EXPECT_EQ(counter->count, 0);
}

TEST_F(Mediated, FailedLoadsBackOffAndOneSuccessStartsAfresh) {
  constexpr char kNoFill[] = R"({"interstitial": "fails_to_load", "rewarded": "fails_to_load"})";
  // An eighth of a second is exact in binary, so the summed times do not drift, and the minutes
  // waited here take fewer frames.
  constexpr float kLongFrame = 0.125f;
  // Forgets earlier events first, so the result is the time to a new one. The bound of 99 lies
  // above the longest delay of 64, and the cast drops the part of a second that loading and frames
  // add.
  const auto secondsToNext = [&](const char* event) {
    const double start = Time::Now();
    for (ForgetEvents(); AnalyticsEvents(event).empty() && Time::Now() - start < 99;)
      game->Wait(kLongFrame, kLongFrame);
    return static_cast<int>(Time::Now() - start);
  };
  Open(kNoFill);
  secondsToNext("ad_inter_fail");
  // The call before this one lined the clock up with the first failure. The delay doubles from 2,
  // and the second 64 shows that it stops growing there.
  for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNext("ad_inter_fail"), delay);
  EXPECT_THAT(AnalyticsEvents(), ElementsAre(RecordedEvent{"ad_inter_fail", {{"placement", "No fill"}}},
                                             RecordedEvent{"ad_reward_failed", {{"errormsg", "No fill"}}}));

  SetServices("{}");
  // The retry was already scheduled when loading became possible, so it still takes the full 64
  // seconds.
  EXPECT_EQ(secondsToNext("ad_inter_load"), 64);
  SetServices(kNoFill);
  Ads().ShowRewardedVideo({}, "Lucky Spin");
  SkipAd(*game);
  // The load that succeeded has reset the count. The skipped video is replaced, that load fails,
  // and the next attempt follows after 2 seconds instead of 64.
  EXPECT_EQ(secondsToNext("ad_reward_failed"), 2);
}

TEST_F(Mediated, TheFunnelAndEachPaidImpressionAreReported) {
  Launch(R"({"revenue": 0.25, "region": "JP", "units": {"rewarded": "r-1"}})");
  Ads().ShowRewardedVideo({}, "Get Ingredient");
  game->Wait(0.5f);
  game->Tap("AdLike");
  WatchVideo(*game);

  const decltype(RecordedEvent::params) placement{{"placement", "Get Ingredient"}}, currency{{"af_currency", "USD"}},
      impression{{"ad_platform", "House"},  {"ad_source", "House Ads"}, {"ad_unit_name", "r-1"},
                 {"ad_format", "REWARDED"}, {"currency", "USD"},        {"country", "JP"},
                 {"value", "0.25"}};
  EXPECT_EQ(AnalyticsEvents(), (std::vector<RecordedEvent>{{"ad_reward_show", placement},
                                                           {"ad_impression", impression},
                                                           {"ad_impression_zuq", impression},
                                                           {"ad_reward_click", placement},
                                                           {"ad_reward_complete", placement}}));
  // The loaded event comes last because the next video is loaded after this one has been
  // displayed.
  EXPECT_EQ(AttributionEvents("af_"), (std::vector<RecordedEvent>{{"af_rewarded_logicgame", currency},
                                                                  {"af_rewarded_displayed", currency},
                                                                  {"af_rewarded_successfullyloaded", currency}}));
  ASSERT_THAT(AttributionEvents("ad_revenue"), SizeIs(1));
  EXPECT_THAT(
      AttributionEvents("ad_revenue")[0].params,
      IsSupersetOf({Pair("revenue", "0.25"), Pair("placement", "Get Ingredient"), Pair("ad_platform", "korva")}));

  game->Wait(20);
  ForgetEvents();
  Ads().ShowInterstitial("Next Level");
  game->Tap("AdLike");
  SkipAd(*game);
  EXPECT_THAT(NamesOf(AnalyticsEvents("ad_inter")), ElementsAre("ad_inter_show", "ad_inter_click", "ad_inter_load"));
  EXPECT_THAT(NamesOf(AttributionEvents()),
              ElementsAre("af_inters_logicgame", "af_inters_displayed", "ad_revenue", "af_inters_successfullyloaded"));
}

TEST_F(Mediated, TheBannerAndTheRectangleKeepToTheirRoomOnEveryScreen) {
  Launch();
  EXPECT_FALSE(game->IsVisible("BannerAd"));
  Ads().ShowBanner();
  Ads().ShowMREC();
  // Three shapes: 9:16, a narrower one and 3:4. The ads are asked for once, before the loop, so
  // they also have to survive each scene load.
  for (const Vec2i window : {Vec2i(540, 960), Vec2i(412, 960), Vec2i(720, 960)}) {
    Screen::SetWindowSize(window);
    Scenes::Load("Test");
    game->Step();
    // The origin is the middle of the screen, so the top edge is at half the height and the bottom
    // edge at minus that. The x positions are the same for all three widths.
    const auto onScreen = [&](const char* path) {
      const Rect world = game->Find(path)->WorldRect();
      return Rect{glm::round(world.min * kPixelsPerUnit), glm::round(world.max * kPixelsPerUnit)};
    };
    const float top = std::round(Screen::Size().y / 2);
    EXPECT_NEAR(onScreen("RectangleAd").max.y, top - 110, 1);
    EXPECT_EQ(onScreen("RectangleAd").min.x, -375);
    EXPECT_NEAR(onScreen("BannerAd").min.y, -top, 1);
    EXPECT_EQ(onScreen("BannerAd").min.x, -400);
  }
  Ads().HideBanner();
  Ads().HideMREC();
  EXPECT_FALSE(game->IsVisible("BannerAd") || game->IsVisible("RectangleAd"));
}

TEST_F(Mediated, ARectangleThatHasNotLoadedIsCreatedAgainForTheNextRequest) {
  Launch(R"({"mrec": "fails_to_load"})");
  SetServices("{}");
  Ads().ShowMREC();
  game->Step(2);
  EXPECT_FALSE(game->IsVisible("RectangleAd"));
  // The first request found nothing loaded, so it created and loaded a rectangle without showing
  // it. This second request is the one that displays it.
  Ads().ShowMREC();
  game->Step(2);
  EXPECT_TRUE(game->IsVisible("RectangleAd"));
  EXPECT_THAT(NamesOf(AnalyticsEvents("ad_mrec")), ElementsAre("ad_mrec_load", "ad_mrec_show"));
  EXPECT_THAT(NamesOf(AttributionEvents("af_")),
              ElementsAre("af_mrec_logicgame", "af_mrec_successfullyloaded", "af_mrec_logicgame", "af_mrec_displayed"));
}

// The test switch pays a video at once and asks for no ad, also once the services are ready, but hiding still works.
TEST_F(Mediated, ForTestingAVideoPaysAtOnceAndNothingElseIsAskedForButHidingStillWorks) {
  Launch("{}", /*forTesting=*/true);
  // The second round lies past the 20-second interval, so it is the test switch that holds the
  // interstitial back. The payment is checked without a step in between, which means it happens
  // inside the call.
  for (const float wait : {0.f, 20.f}) {
    game->Wait(wait);
    int paid = 0;
    Ads().ShowRewardedVideo({counter, [&] { ++paid; }}, "Lucky Spin");
    EXPECT_EQ(paid, 1);
    Ads().ShowBanner();
    Ads().ShowMREC();
    EXPECT_FALSE(Ads().ShowAOA({}));
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_FALSE(game->IsVisible("AdTag"));
  }
  // A return to the game is what can bring an app-open ad by itself, without a request.
  game->Pause();
  game->Resume();
  game->Wait(4);
  EXPECT_FALSE(IsAdOnScreen(*game) || game->IsVisible("BannerAd") || game->IsVisible("RectangleAd"));
  EXPECT_THAT(AnalyticsEvents("ad_"), IsEmpty());
  EXPECT_THAT(AttributionEvents(), IsEmpty());

  Launch();
  Ads().ShowBanner();
  Ads().ShowMREC();
  game->Step(2);
  ASSERT_TRUE(game->IsVisible("BannerAd") && game->IsVisible("RectangleAd"));
  Ads().ForTesting = true;
  Ads().HideBanner();
  Ads().HideMREC();
  EXPECT_FALSE(game->IsVisible("BannerAd") || game->IsVisible("RectangleAd"));
  game->Step();
  EXPECT_FALSE(game->IsVisible("BannerAd") || game->IsVisible("RectangleAd"));
}

TEST_F(Mediated, WithoutConsentEveryRequestIsRefusedUntilALaunchAfterItIsGiven) {
  Open(R"({"gdpr": true, "region": "RU"})");
  // Open does not set the day as Launch does. With the day set and 21 seconds gone, the missing
  // consent is the one reason left for refusing.
  SavedGame().DayIndex = 1;
  game->Wait(21);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Ads().ShowBanner();
    Ads().ShowMREC();
    Ads().ShowRewardedVideo(counter->Counting(), "Lucky Spin");
    EXPECT_FALSE(Ads().ShowAOA({}));
    EXPECT_FALSE(ShowsInterstitial());
  }
  EXPECT_FALSE(game->IsVisible("AdTag"));
  EXPECT_THAT(NamesOf(AnalyticsEvents()), ElementsAre("app_open"));
  EXPECT_THAT(AttributionEvents(), IsEmpty());

  Mediation().LoadAndShowCmpFlow();
  game->Tap("AdAccept");
  game->Relaunch();
  game->Step(2);
  EXPECT_TRUE(Mediation().IsRewardReady());

  Launch(R"({"gdpr": true, "consent": true})");
  EXPECT_TRUE(Mediation().IsRewardReady());
}

TEST_F(Mediated, AdsLeaveTheGamesRandomNumbersAlone) {
  Launch();
  // A separate stream with the same seed tells which number must come next. If showing ads drew
  // from the game's generator, the two would part; the wide range makes a chance match very
  // unlikely.
  Random::Seed(7);
  Ads().ShowBanner();
  Ads().ShowRewardedVideo({}, "Lucky Spin");
  WatchVideo(*game);
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(7).Range(0, 1 << 30));
}

}  // namespace
}  // namespace korva
