// The game from end to end, as the automatic player plays it.
#include <gmock/gmock.h>

#include "game/core/data_controller.h"
#include "playtest/monkey.h"
#include "support/expect_error.h"
#include "support/folders.h"
#include "support/saved_game.h"
#include "support/services.h"

namespace korva {
namespace {

using testing::HasSubstr;

constexpr float kLongFrame = 0.1f;

void PlayUntilSeen(Playtest& game, std::string_view path) {
  Player(game, kLongFrame).PlayUntil([&] { return game.IsVisible(path); });
}

TEST(WholeGame, ThreeDaysFromAnEmptyFolder) {
  const TempFolder folder;
  Playtest game({.dataFolder = folder.path()});
  Player(game).PlayDays(3);
  EXPECT_EQ(game.TextOf("Extras/Day"), "Day 4");
  EXPECT_EQ(game.TextOf("Coins/Face/Count"), "2k");

  std::vector<RecordedEvent> expected, events = AnalyticsEvents();
  for (const auto& [day, live] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}) {
    const std::string name = fmt::format("day_00{}_live_00{}", day, live), value = fmt::format("00{}_00{}", day, live);
    expected.push_back({"start_sushigame_" + name, {{"day_live", value}}});
    for (int step = 1; step <= 6; ++step) {
      expected.push_back({fmt::format("complete_sushistep_{}_step_00{}", name, step),
                          {{"day_live_step", fmt::format("{}_{}", value, step)}}});
    }
    expected.push_back({"complete_sushigame_" + name, {{"day_live", value}}});
  }
  std::erase_if(events, [](const RecordedEvent& event) { return event.name.find("sushi") == std::string::npos; });
  EXPECT_EQ(events, expected);
  EXPECT_THAT(AnalyticsEvents("ad_inter_show"), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(AnalyticsEvents("ad_reward"), testing::IsEmpty());

  game.Relaunch();
  constexpr int kLives = 5 * 200, kDonations = 150 + 110 + 120 + 120 + 130, kFirstMission = 200, kLoginBonus = 200;
  EXPECT_EQ(SavedGame().Coin, kLives + kDonations + kFirstMission + kLoginBonus);
  EXPECT_EQ(SavedGame().DayIndex, 3);
  EXPECT_EQ(SavedGame().LiveTaskIndex, 0);
  EXPECT_EQ(DataController::Instance()->TaskSaves.IDs.size(), 4u);
}

// The stages of the first day, each by something that it shows, with what has been saved when that appears.
struct Stage {
  const char* shows;
  int day, coins;

  friend void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.shows; }
};
constexpr Stage kStages[] = {
    {"AdClose", 0, 0},       {"Start/Face", 0, 0},      {"Ingredients/List", 0, 0},    {"CutGuide", 0, 0},
    {"FinishedPlate", 0, 0}, {"Live/Plate/Food", 0, 0}, {"RewardCoin/Amount", 0, 150}, {"Meter/Claim", 1, 150},
    {"NewDay", 1, 350},      {"LoginBonus", 1, 350},    {"MissionsPopup", 1, 750}};

class InAnyStage : public testing::TestWithParam<Stage> {
 protected:
  void SetUp() override { PlayUntilSeen(game, GetParam().shows); }

  Playtest game;
};

TEST_P(InAnyStage, QuittingLosesNothingThatWasSaved) {
  game.Relaunch();
  EXPECT_EQ(SavedGame().DayIndex, GetParam().day);
  EXPECT_EQ(SavedGame().Coin, GetParam().coins);

  // Nor does it bar the way to the first mission's reward and the menu.
  PlayUntilSeen(game, "Menu/Mart");
  game.Wait(4);  // The mission counts once its coins have landed.
  EXPECT_EQ(SavedGame().Coin, std::rbegin(kStages)->coins) << "each reward is paid once, a live's after a quit too";
}

TEST_P(InAnyStage, ResizingLeavesTheGamePlayable) {
  for (const Vec2i size : {Vec2i(1200, 500), Vec2i(300, 900)}) {
    game.Resize(size);
    Player(game, kLongFrame).PlayDays(1);
  }
  EXPECT_EQ(SavedGame().DayIndex, GetParam().day + 2);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, InAnyStage, testing::ValuesIn(kStages));

TEST(WholeGame, AFingerThatSlidesOnThePlatesButtonStillGoesLive) {
  Playtest game;
  PlayUntilSeen(game, "FinishedPlate");
  game.WaitFor("Room/GoLive");
  game.Drag(game.CenterOf("Room/GoLive") - Vec2(40, 0), game.CenterOf("Room/GoLive") + Vec2(40, 0));
  PlayUntilSeen(game, "Live/Plate");
}

TEST(WholeGame, ADayChosenWithThePickerCanBeFinished) {
  // The second is shorter than the lives that have been played already.
  for (const int day : {12, 1}) {
    Playtest game(Saved({.day = 7, .live = day == 1 ? 4 : 8, .forTesting = true}));
    ReachHome(game);
    game.Tap("DayPicker/Controls/Day");
    game.Type(std::to_string(day));
    game.Tap("DayPicker/Controls/Load");
    game.Wait(1);
    Player(game, kLongFrame).PlayDays(1);
    EXPECT_EQ(SavedGame().DayIndex, day + 1);
  }
}

TEST(WholeGame, NothingPilesUpInAMonth) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kDays = 6;  // They make a day ten times as dear, and find leaks by themselves.
#else
  constexpr int kDays = 30;
#endif
  Playtest game;
  Player player(game, kLongFrame);
  const auto statsAfter = [&](int days) {
    player.PlayDays(days);
    game.Wait(3, kLongFrame);
    return game.Stats();
  };
  const PlaytestStats early = statsAfter(3);
  for (int day = 4; day <= kDays; ++day) {
    const PlaytestStats now = statsAfter(1);
    // The new-day screen has a row for each new ingredient, and the glyph cache grows by a page or two.
    EXPECT_LE(now.objects, early.objects + 100) << day;
    EXPECT_LE(now.tweens, early.tweens + 2) << day;
    EXPECT_LE(now.textureBytes, early.textureBytes + (4u << 20)) << day;
  }
  EXPECT_EQ(SavedGame().DayIndex, kDays);
}

TEST(WholeGame, AMonkeysRunReplaysExactly) {
  const auto run = [] {
    Playtest game(Saved({.day = 3, .coins = 3000}));
    Monkey(game, 7).Run(90);
    return std::pair(WriteRecord(SavedGame()), AnalyticsEvents());
  };
  EXPECT_EQ(run(), run());
}

TEST(WholeGame, AStuckPlayerSaysWhere) {
  Playtest game({.prepare = [] { SetServices(R"({"offline": true})"); }});
  EXPECT_THAT([&] { Player(game, kLongFrame).PlayDays(1); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("No Connection")));
  ExpectError("No network");
}

}  // namespace
}  // namespace korva
