/*
 * Runs the home screen of the whole game from prepared saves: first-day guidance, unlocking by
 * day, popups, toasts, the coin counter, settings, rating, connection loss and window sizes. The
 * fixture holds one game at a time; opening another save replaces it, so references taken from the
 * earlier game must not be used afterwards. Tests tap through paths in the scene and wait out the
 * animations, and some call the hub directly to reach moments that a finger could not hit.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "game/core/data_controller.h"
#include "game/shell/camera_controller.h"
#include "game/shell/confirm_popup.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/sound_controller.h"
#include "support/saved_game.h"

namespace korva {
namespace {

class Home : public testing::Test {
 protected:
  // Turns the testing flag on for whatever save is given. A test that needs the flag left as the
  // save has it creates the game itself.
  void Open(Save save) {
    save.forTesting = true;
    game.emplace(Saved(save));
    ReachHome(*game);
  }
  // The pause lets a panel finish coming in or going out before the next look or tap.
  void TapAndWait(std::string_view path) {
    game->Tap(path);
    game->Wait(0.6f);
  }

  std::optional<Playtest> game;
};

TEST_F(Home, TheFirstDayShowsOnlyTheLiveButtonAndPointsAtIt) {
  Open({});
  EXPECT_FALSE(game->IsVisible("Menu/Mart") || game->IsVisible("SpinPlace/Spin") ||
               game->IsVisible("ScreenHand/Hand/Finger"));
  game->Wait(1);
  EXPECT_TRUE(game->IsVisible("ScreenHand/Hand/Finger"));
  TapAndWait("Extras/Settings");
  EXPECT_FALSE(game->IsVisible("ScreenHand/Hand/Finger"));  // The button is under the dialog.
  TapAndWait("SettingsPanel/Card/Close");
  EXPECT_TRUE(game->IsVisible("ScreenHand/Hand/Finger"));

  TapAndWait("Buttons/GoLive");
  EXPECT_FALSE(game->IsVisible("ScreenHand/Hand/Finger"));
  game->Wait(10);  // Seven lines of the chat.
  EXPECT_FALSE(game->CanTap("Controls/Start"));
  game->Wait(1.6f);
  EXPECT_TRUE(game->CanTap("Controls/Start"));
  // The list covers the whole run so far, so one success is felt and nothing else.
  EXPECT_THAT(game->haptics(), testing::ElementsAre(HapticType::Success));
}

TEST_F(Home, TheRectangleAdGoesWithAPanelThatAReloadTakesAway) {
  game.emplace(Saved({.day = 3}));
  ReachHome(*game);
  TapAndWait("BagPlace/Bag");
  ASSERT_TRUE(game->IsVisible("RectangleAd/Frame"));
  // Reloading destroys the panel without its being closed, and the ad must not depend on a close
  // to go away.
  Scenes::Load("Game");
  game->Wait(1);
  EXPECT_FALSE(game->IsVisible("BagPopup/Card") || game->IsVisible("RectangleAd/Frame"));
}

TEST_F(Home, AButtonOpensOnItsDay) {
  // Days count from 0 in the save, so this is the second day, and "Day 3" in the notice is day 2
  // here.
  Open({.day = 1});
  TapAndWait("Menu/Delivery");
  EXPECT_EQ(game->TextOf("Overlay/Notice"), "Unlock at Day 3");
  game->Wait(1.05f);  // It has begun to leave; a second toast must not leave with it.
  // Tapped 1.65 seconds after the first toast appeared. At the next look, 0.6 later, the text is
  // there only if the new toast was not carried off by the old one's exit.
  TapAndWait("Menu/Delivery");
  EXPECT_TRUE(game->Shows("Unlock at Day 3"));
  game->Wait(1.3f);
  EXPECT_FALSE(game->Shows("Unlock at Day 3"));
  TapAndWait("BonusPlace/Bonus");
  EXPECT_EQ(game->TextOf("Overlay/Notice"), "Coming soon");

  // The second day opens the rest of the menu, and the third the delivery.
  const std::tuple<const char*, int, const char*> opens[] = {{"Menu/Mart", 1, "MiniMart/Shop/Shelves"},
                                                             {"Menu/Missions", 1, "MissionsPopup/Card"},
                                                             {"Menu/SushiGo", 1, "MiniGame/Contents"},
                                                             {"Menu/Decor", 1, "DecorScenery/Picture"},
                                                             {"Menu/Delivery", 2, "FoodDelivery/Phone"}};
  for (const auto& [button, day, screen] : opens) {
    Open({.day = day});
    game->Tap(button);
    game->WaitFor(screen, 5);
    // The screen must also cover the home controls, or a tap could start the live show from
    // underneath.
    EXPECT_FALSE(game->Shows("Unlock at Day") || game->CanTap("Buttons/GoLive")) << button;
  }
}

TEST_F(Home, TheTestSwitchShowsAToggleThatHidesTheControls) {
  // Created without the helper, so the testing flag is not forced on and the toggle stays hidden.
  game.emplace(Saved({.day = 2}));
  ReachHome(*game);
  EXPECT_FALSE(game->IsVisible("ToggleUI"));

  Open({.day = 2});
  // The first tap leaves the controls shown; it is the second that hides them and the third that
  // brings them back.
  for (const bool isShown : {true, false, true}) {
    TapAndWait("ToggleUI");
    EXPECT_EQ(game->IsVisible("Bar/Coins"), isShown);
    EXPECT_EQ(game->CanTap("Buttons/GoLive"), isShown);
  }
}

TEST_F(Home, PopupsStackOneLevelDeep) {
  Open({.day = 1});
  TapAndWait("BagPlace/Bag");
  Hub().ShowMartExitConfirmPopup("Second", "Leave", {});
  game->Wait(0.6f);
  // The covered popup is hidden while the second one is up, and closing that one brings it back.
  EXPECT_FALSE(game->Shows("Mysterious Bag"));
  TapAndWait("MartExitPopup/Card/Close");
  EXPECT_TRUE(game->CanTap("BagPopup/Card/Confirm"));

  Hub().ShowMartExitConfirmPopup("Second", "Leave", {});
  int confirmed = 0;
  // Opened in the same frame as the second, which makes three. Only the one directly beneath is
  // remembered, so closing the third shows the second, and closing the second leads home and not
  // to the bag.
  Hub().ShowConfirmPopup("Third", "Yes", nullptr, {&Hub(), [&] { ++confirmed; }});
  game->Wait(0.6f);
  TapAndWait("ConfirmPopup/Card/Confirm");
  TapAndWait("MartExitPopup/Card/Close");
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(game->CanTap("Buttons/GoLive")) << "the bottom one is forgotten";
}

TEST_F(Home, APopupHiddenOnItsWayInLeavesNoWall) {
  Open({.day = 1});
  // Hidden before a frame has run, after one, and part of the way through the entrance. The rounds
  // share one game, so something left behind would also upset the next.
  for (int frames : {0, 1, 10}) {
    Hub().ShowBlindBagConfirm();
    game->Step(frames);
    // While the popup comes in, neither the home button nor its own can be tapped. That block is
    // what must be gone after hiding.
    EXPECT_FALSE(game->CanTap("Buttons/GoLive") || game->CanTap("BagPopup/Card/Confirm"));
    Hub().blindBagConfirm->Hide();
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("Buttons/GoLive") && !Hub().CurrentPopup) << frames;

    // Covered on its way in, it comes back whole when the one over it goes.
    Hub().ShowBlindBagConfirm();
    game->Step(frames);
    Hub().ShowMartExitConfirmPopup("Second", "Leave", {});
    game->Wait(0.6f);
    TapAndWait("MartExitPopup/Card/Close");
    EXPECT_TRUE(game->CanTap("BagPopup/Card/Confirm")) << frames;
    TapAndWait("BagPopup/Card/Close");
    EXPECT_TRUE(game->CanTap("Buttons/GoLive") && !Hub().CurrentPopup) << frames;
  }
}

TEST_F(Home, CoinsFlyAndAreCounted) {
  Open({.day = 1, .coins = 1500});
  // The number of icons does not simply grow with the total: 3 coins show five icons, 40 show
  // forty and 250 show five again.
  for (const auto& [total, icons] : {std::pair{0, 0}, {3, 5}, {40, 40}, {250, 5}, {2000, 20}}) {
    int arrivals = 0;
    Hub().ShowFlyingCoinsFrom(game->Find("Buttons/GoLive"), total, {&Hub(), [&] { ++arrivals; }});
    EXPECT_EQ(Hub().flyingCoinsContainer->ChildCount(), icons);
    // With nothing to fly, the callback comes at once; otherwise it comes a single time, after the
    // flight.
    EXPECT_EQ(arrivals, total == 0);
    game->Wait(2.3f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Hub().flyingCoinsContainer->ChildCount(), 0);
  }
  game->Tap("CoinPlus");
  game->Wait(0.2f);
  // Caught in mid-count between 1.5k and 2.5k. The flights above did not change the counter, which
  // still sets out from 1500.
  EXPECT_THAT(game->TextOf("Coins"), testing::AnyOf("2k", "2.1k"));
  game->Wait(0.3f);
  EXPECT_EQ(game->TextOf("Coins"), "2.5k");
}

TEST_F(Home, TheCounterComesToRestOnTheCoinsThatThePlayerHas) {
  // A long count, as the reward meter's, and the plus button's short one, begun while it runs.
  for (const float tapAfter : {0.f, 0.5f, 1.2f}) {
    SCOPED_TRACE(tapAfter);
    Open({.day = 1, .coins = 1500});
    SavedGame().AddCoin(500);
    bool isCounted = false;
    Hub().UpdateCoin({}, 500, 1.7f, {&Hub(), [&] { isCounted = true; }});
    game->Wait(tapAfter);
    game->Tap("CoinPlus");
    game->Wait(0.6f);
    // 1500 + 500 + 1000 = 3000.
    EXPECT_EQ(game->TextOf("Coins"), "3k");
    game->Wait(1.2f);
    EXPECT_TRUE(isCounted);
    // By now the long count has ended too. If it wrote its own goal last, the text would be 2k.
    EXPECT_EQ(game->TextOf("Coins"), "3k");
  }
}

TEST_F(Home, TheThreeSwitchesWorkAndSurviveARestart) {
  Open({});
  TapAndWait("Settings");
  for (const char* name : {"SoundRow/Sound", "MusicRow/Music", "VibrationRow/Vibration"}) game->Tap(name);
  // Switching the music off leaves it playing; the volume is what changes, as the checks after the
  // restart show.
  EXPECT_TRUE(SoundController::Instance()->musicSource->IsPlaying());

  game->Relaunch();
  ReachHome(*game);
  // Fetched again, because the controller from before the restart belongs to the game that is
  // gone.
  const auto sound = SoundController::Instance();
  HapticController::TriggerHaptic(HapticType::Light);
  EXPECT_TRUE(game->haptics().empty());
  EXPECT_FALSE(sound->PlaySingle(sound->SfxButton));
  EXPECT_EQ(sound->musicSource->volume, 0);
  TapAndWait("Settings");
  game->Tap("MusicRow/Music");
  EXPECT_EQ(sound->musicSource->volume, 1);
}

TEST_F(Home, ARatingIsAskedForOnce) {
  // Three stars get a thank-you in the game and leave the key unset; four set the key and show no
  // such text. Either answer has to keep the question from returning after a restart.
  for (const auto& [star, isReviewed] : {std::pair{"Star 3", false}, {"Star 4", true}}) {
    Open({});
    TapAndWait("Settings");
    TapAndWait("Rate");
    game->Tap(star);
    EXPECT_EQ(game->Shows("Thank you for your rating!"), !isReviewed);
    EXPECT_EQ(Prefs::HasKey(Constants::Prefs::RateGame), isReviewed);
    game->Relaunch();
    ReachHome(*game);
    Hub().ShowRateUs();
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsVisible(star));
  }
}

TEST_F(Home, IsCoveredWhileOffline) {
  Open({});
  Device::SetNetwork(Reachability::NotReachable);
  // Long enough for the change of network to be noticed; the cover need not appear at once.
  game->Wait(2.5f);
  EXPECT_TRUE(game->Shows("No Connection") && !game->CanTap("Buttons/GoLive"));
  Device::SetNetwork(Reachability::ViaCarrierDataNetwork);
  game->Wait(2.5f);
  EXPECT_TRUE(game->CanTap("Buttons/GoLive"));
}

TEST_F(Home, AWindowThatIsEnlargedGetsTheSharperPictures) {
  Open({.day = 1});
  // The same texture object is read throughout, so the sharper picture has to be loaded into it
  // and not into a new one.
  const TextureRef page = Hub().cover->sprite->texture;
  const Vec2i half = page->Read().size;
  // Going back to the small window keeps the large picture.
  for (const Vec2i window : {Vec2i(1080, 1920), Vec2i(540, 960)}) {
    game->Resize(window);
    game->Step();
    EXPECT_EQ(page->Read().size, half * 2);
  }
}

TEST_F(Home, TheCamerasKeepTheDesignInView) {
  // A narrower window raises the half height to 12.6, which keeps the half width near 5.4 units. A
  // wider one keeps 9.6 and narrows the game camera's field of view from 40 to 35.
  for (const auto& [width, halfHeight, fieldOfView] : {std::tuple{540, 9.6f, 40}, {411, 12.6f, 40}, {720, 9.6f, 35}}) {
    Open({.day = 1, .size = {width, 960}});
    EXPECT_NEAR(CameraController::Instance()->UICamera->orthographicSize, halfHeight, 0.01f);
    EXPECT_EQ(CameraController::Instance()->GameCamera->fieldOfView, fieldOfView);
    for (const char* control :
         {"Menu/Mart", "Menu/Decor", "Buttons/GoLive", "Settings", "CoinPlus", "SpinPlace/Spin", "BagPlace/Bag"})
      EXPECT_TRUE(game->CanTap(control));
  }
}

}  // namespace
}  // namespace korva
