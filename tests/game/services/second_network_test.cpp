// App-open ads of both networks, and what else the second network serves.
#include "engine/core/toolchain.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "game/services/native_ads_object.h"
#include "services_test.h"

namespace korva {
namespace {

// By region: the second network's, or the mediation's.
class AppOpen : public ServicesTest, public WithParamInterface<std::string> {
 protected:
  void LaunchInRegion(std::string_view more = "") { Launch(fmt::format(R"({{"region": "{}"{}}})", GetParam(), more)); }
};
INSTANTIATE_TEST_SUITE_P(, AppOpen, Values("US", "RU"), [](const auto& region) { return region.param; });

TEST_P(AppOpen, CoversTheGameHoldsOffInterstitialsAndComesAgainOnAReturn) {
  LaunchInRegion();
  ASSERT_TRUE(Ads().ShowAOA(counter->Counting()));
  // The flag follows the second network's own ad. In RU the mediation shows the ad, so it stays
  // down.
  EXPECT_EQ(Network().isShowingAOAAd, GetParam() != "RU");
  EXPECT_FALSE(Ads().ShowAOA({}));
  game->Wait(20);
  // Unlike under a video, game time runs on here although the button is covered. The interstitial
  // below is thus past its interval and is held off by the ad alone.
  EXPECT_GT(Time::Now(), 20);
  EXPECT_FALSE(game->CanTap("GameButton"));
  Ads().ShowInterstitial("Next Level");
  EXPECT_THAT(AttributionEvents(), IsEmpty());
  SkipAd(*game);
  EXPECT_EQ(counter->count, 1);

  // Gives the next ad time to load, so that the return brings one. Its closing must not run the
  // first ad's action again.
  game->Wait(AdStage::kAppOpenLoadSeconds);
  game->Pause();
  game->Resume();
  SkipAd(*game);
  EXPECT_EQ(counter->count, 1);
}

TEST_P(AppOpen, IsHeldOffForThreeSecondsAfterTheLatestVideoOrInterstitialCloses) {
  LaunchInRegion();
  game->Wait(20);
  const std::function<void()> video = [] { Ads().ShowRewardedVideo({}, "Lucky Spin"); };
  const std::function<void()> interstitial = [] { Ads().ShowInterstitial("Next Level"); };
  // The repeated video shows that the time runs from the latest close: counted from the first, the
  // 3 seconds would be over by the second check. After the interstitial, 2.8 + 0.3 = 3.1 seconds
  // finally pass.
  for (const auto& show : {video, video, interstitial}) {
    show();
    SkipAd(*game);
    EXPECT_FALSE(IsAdOnScreen(*game)) << "the return from the ad brought an app-open ad";
    game->Wait(2.8f);
    EXPECT_FALSE(Ads().ShowAOA({}));
  }
  game->Wait(0.3f);
  EXPECT_TRUE(Ads().ShowAOA({}));
}

TEST_P(AppOpen, ItsCloseActionGoesWithItsScene) {
  LaunchInRegion();
  bool isClosed = false;
  ASSERT_TRUE(Ads().ShowAOA({counter, [&] { isClosed = true; }}));
  Scenes::Load("Test");
  SkipAd(*game);
  EXPECT_FALSE(isClosed);
  game->Wait(AdStage::kAppOpenLoadSeconds);
  // The action is dropped with its owner, but the controller still has to note the close, or it
  // would go on refusing as if the ad were up.
  EXPECT_TRUE(Ads().ShowAOA({})) << "the close was not taken in";
}

TEST_P(AppOpen, OneThatFailsToDisplayBlocksNothingAndIsReloaded) {
  LaunchInRegion(R"(, "app_open": "fails_to_display")");
  EXPECT_TRUE(Ads().ShowAOA(counter->Counting()));
  game->Wait(20);
  EXPECT_EQ(counter->count, 0);
  EXPECT_TRUE(ShowsInterstitial());
  // The interstitial just closed starts the 3-second hold, so this waits it out before asking for
  // the reloaded ad.
  game->Wait(3.1f);
  EXPECT_TRUE(Ads().ShowAOA({}));
}

TEST_P(AppOpen, DoesNotFollowTheFallbackThatStandsInForAFailedInterstitial) {
  LaunchInRegion(R"(, "interstitial": "fails_to_display")");
  for (int round = 0; round < 2; ++round) {
    game->Wait(20);
    // True although the mediation's own ad fails, because the second network's fallback appears
    // and is closed. The second round needs a fallback loaded anew, and none of them counts as
    // ad_inter_show.
    EXPECT_TRUE(ShowsInterstitial());
    EXPECT_FALSE(IsAdOnScreen(*game));
  }
  EXPECT_THAT(AnalyticsEvents("ad_inter_show"), IsEmpty());
}

using SecondNetwork = ServicesTest;

TEST_F(SecondNetwork, FailedLoadsAreLoggedAndNotTriedAgain) {
  Launch(R"({"app_open": "fails_to_load", "fallback_interstitial": "fails_to_load"})");
  ExpectError("Failed to load the AOA. (reason: No fill)");
  ExpectError("interstitial ad failed to load an ad with error : No fill");
  SetServices(R"({"interstitial": "fails_to_display"})");
  // Loading would succeed by now, and 70 seconds is longer than the mediation's longest delay of
  // 64. Both ads are still missing, so the second network made no further attempt.
  game->Wait(70);
  EXPECT_FALSE(Ads().ShowAOA({}));
  EXPECT_FALSE(ShowsInterstitial());
  ExpectError("Interstitial ad is not ready yet.");
}

TEST_F(SecondNetwork, TheConsentFormIsOfferedUntilItIsAnswered) {
  Launch(R"({"gdpr": true})");
  // The form needs both the switch and an update without an error, so each is first tried without
  // the other. Once closed, it does not return on a further update.
  Network().OnConsentInfoUpdated({});
  EXPECT_FALSE(IsAdOnScreen(*game));
  Network().ShowConsentForm = true;
  Network().OnConsentInfoUpdated("no consent information");
  ExpectError("no consent information");
  EXPECT_FALSE(IsAdOnScreen(*game));

  Network().OnConsentInfoUpdated({});
  SkipAd(*game);
  Network().OnConsentInfoUpdated({});
  EXPECT_FALSE(IsAdOnScreen(*game));
}

TEST_F(SecondNetwork, ACollapsibleBannerFoldsToAPlainOne) {
  Launch();
  Network().LoadBannerAd(true);
  game->WaitFor("AdCollapse");
  game->Tap("AdCollapse");
  EXPECT_FALSE(game->IsVisible("Expanded"));
  EXPECT_TRUE(game->IsVisible("BannerAd"));
}

class Native : public ServicesTest {
 protected:
  struct FixedAd : NativeAd {
    std::vector<TextureRef> textures;
    std::vector<TextureRef> ImageTextures() override { return textures; }
    bool RegisterImageViews(const std::vector<ObjectRef>&) override { return true; }
    bool RegisterAdChoicesLogo(ObjectRef) override { return true; }
  };

  static NativeAdRef AdOfSize(Vec2i size) {
    const auto ad = std::make_shared<FixedAd>();
    ad->textures = {std::make_shared<Texture>(size)};
    return ad;
  }

  Ref<NativeAdsObject> MakeLayout() {
    const Node node = Node(counter).Group("Native");
    const auto layout = node.Add<NativeAdsObject>();
    // The expected sizes in the fitting test start from this 400 by 400 square.
    layout->bg = node.Image("Background").Size(400, 400);
    layout->image = node.Group("Picture").Add<RawImage>();
    return layout;
  }
};

TEST_F(Native, ThePictureIsFittedToTheBackground) {
  // Width keeps 400, so a 200 by 100 picture gives 400 by 200; a height limit of 150 shrinks that
  // to 300 by 150. Height does the reverse, with 800 by 400 limited to 600 by 300. A limit of 0
  // means none, and the 9s sit where the limit is ignored. Both fits the picture inside the
  // square, and any other value takes the picture's own size.
  const struct {
    Dimension fit;
    Vec2i picture;
    Vec2 limit, expected;
  } cases[] = {
      {Dimension::Width, {200, 100}, {0, 0}, {400, 200}},  {Dimension::Width, {200, 100}, {9, 150}, {300, 150}},
      {Dimension::Height, {200, 100}, {0, 9}, {800, 400}}, {Dimension::Height, {200, 100}, {600, 0}, {600, 300}},
      {Dimension::Both, {200, 100}, {9, 9}, {400, 200}},   {Dimension::Both, {100, 200}, {9, 9}, {200, 400}},
      {Dimension{3}, {200, 100}, {9, 9}, {200, 100}},
  };
  Open();
  for (const auto& each : cases) {
    const auto layout = MakeLayout();
    layout->fitBg = each.fit;
    layout->limitFitSize = each.limit;
    layout->Parse(AdOfSize(each.picture));
    EXPECT_EQ(layout->bg->object()->Size(), each.expected);
    // The picture is 20 smaller than the background in each direction, and its collider has to
    // match: 400 by 200 gives 380 by 180.
    EXPECT_EQ(layout->image->object()->Size(), each.expected - 20.f);
    EXPECT_EQ(layout->image->object()->Find<BoxCollider2D>()->size, each.expected - 20.f);
  }
}

TEST_F(Native, ALayoutWithNothingToShowHides) {
  Open();
  // No ad at all, an ad without pictures, and a picture of zero height, which has no usable
  // proportions.
  for (const NativeAdRef& ad : {NativeAdRef(), NativeAdRef(std::make_shared<FixedAd>()), AdOfSize({100, 0})}) {
    const auto layout = MakeLayout();
    layout->Parse(ad);
    EXPECT_FALSE(layout->object()->IsActiveSelf());
  }
}

TEST_F(Native, ASlotShowsItsCoverUntilItHasAnAdAndThenRefills) {
  Launch();
  const auto layout = MakeLayout();
  layout->noAdCover = Node(layout).Group("Cover").Inactive();
  Network().ParseNativeAdToLevelSelector(layout);
  EXPECT_TRUE(layout->noAdCover->IsActiveSelf());

  Network().RequestNativeAdForLevelSelector();
  for (int round = 0; round < 2; ++round) {
    // Holding the last texture keeps it alive, so a new one cannot reuse its address and look the
    // same. Each parse uses up the ad, and one step is enough for the next to arrive.
    const TextureRef last = layout->image->texture;
    game->Step();
    Network().ParseNativeAdToLevelSelector(layout);
    EXPECT_FALSE(layout->noAdCover->IsActiveSelf());
    ASSERT_NE(layout->image->texture, last);
  }
  const Bitmap picture = layout->image->texture->Read();
  // An opaque picture has one 0xFF alpha byte per pixel even when it is black, so a higher count
  // needs bright colour bytes as well.
  EXPECT_GT(ranges::count(picture.pixels, 0xFF), picture.size.x * picture.size.y) << "the picture is blank";
}

TEST_F(Native, TheGeneralAdWaitsForItsLayout) {
  Launch();
  Network().RequestNativeAd();
  // The ad has time to arrive while there is no layout to put it in.
  game->Step(5);
  const auto layout = MakeLayout();
  Network().ParseNativeAdsObject(layout);
  game->Step();
  EXPECT_TRUE(layout->image->texture);
}

}  // namespace
}  // namespace korva
