/*
 * Checks the level select screen and the day picker for testing, both inside a running game. The
 * screen's tests build a panel with four tiles over Home, show it, and read marks and buttons back
 * as one string. The picker's tests begin from a saved game and press its controls until the game
 * has loaded another day. Whatever must outlast a reload is read from the stored record.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "game/auxiliary/level_item.h"
#include "game/auxiliary/level_selector_ui.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/shell/ui_button.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "support/saved_game.h"

namespace korva {
namespace {

// Reads the record in Prefs and not the live data, so a change shows here only once it has been
// saved.
int StoredDay() { return ReadRecord<GameData>(Prefs::GetString(RecordKey(".gamedata"))).DayIndex; }

// A level select over Home, with tiles for the levels 2 to 5.
class LevelSelectTest : public testing::Test {
 protected:
  LevelSelectTest() {
    ReachHome(game);
    SavedGame().Levels = {1, 2, 4};
    World::Build([this] {
      const Node modal = kit::Modal(game.Find("UI/Popups"), "Levels").Inactive(), card = kit::Card(modal, {900, 400});
      screen = modal.Add<LevelSelectorUI>();
      screen->canvasGroup = modal;
      screen->content = card;
      screen->grid = card.Group("Grid").Row(20);
      for (int level = 2; level <= 5; ++level) screen->listLevels.push_back(BuildTile(level));
    });
  }

  Ref<LevelItem> BuildTile(int level) {
    const Node button = kit::Button(screen->grid, "Tile" + std::to_string(level), "blue", "", {180, 140});
    const auto tile = button.Add<LevelItem>();
    tile->buttonScript = button.OnPress(tile, &LevelItem::OnPlay);
    tile->avatar = button.Image("Avatar");
    tile->txtLevel = button.Caption();
    // The names of these three groups are what Tiles() writes out.
    tile->currentMark = button.Group("Current");
    tile->checkMark = button.Group("Check");
    tile->lockMark = button.Group("Lock");
    tile->SetUp(level, nullptr);
    return tile;
  }

  // Each tile's marks, and a plus if it is enabled.
  std::string Tiles() const {
    std::string shown;
    for (const auto& tile : screen->listLevels) {
      for (const ObjectRef& mark : {tile->currentMark, tile->checkMark, tile->lockMark}) {
        if (mark->IsActiveSelf()) shown += mark->name;
      }
      shown += tile->buttonScript->IsEnabled() ? "+ " : " ";
    }
    return shown;
  }

  Playtest game{Saved({.day = 4})};
  Ref<LevelSelectorUI> screen;
};

TEST_F(LevelSelectTest, TilesShowWhetherTheirLevelIsDoneCurrentOrLocked) {
  screen->Show();
  game.Wait(0.3f);
  // The saved levels are 1, 2 and 4 and the day is 4. So 2 is done, 4 is current and not marked as
  // done, and 3 and 5 are locked and cannot be pressed.
  EXPECT_EQ(Tiles(), "Check+ Lock Current+ Lock ");
  EXPECT_EQ(game.TextOf("Tile5"), "Lv.5");
  game.TapAt(game.CenterOf("Tile5"));
  EXPECT_FALSE(*StageController::IsStart);
  game.Tap("Tile2");
  EXPECT_TRUE(*StageController::IsStart);

  // Testing opens all four tiles, and even the current level then shows the check.
  Ads().ForTesting = true;
  screen->Refresh();
  EXPECT_EQ(Tiles(), "Check+ Check+ Check+ Check+ ");
  screen->listLevels.back()->WatchAdsPlayNow();
  EXPECT_EQ(StoredDay(), 5);
}

TEST_F(LevelSelectTest, StaysOpenWhenShownWhileClosingAndEmptiesAGridWithoutTiles) {
  screen->listLevels.clear();
  screen->Hide();
  // The panel is still closing here. The wait after Show is longer than closing takes, so a close
  // that was not called off would have hidden the panel by then.
  game.Wait(0.1f);
  screen->Show();
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsVisible("Levels/Shade"));
  // The tiles' objects are still under the grid when the list is cleared, and showing the screen
  // removes them.
  EXPECT_EQ(screen->grid->ChildCount(), 0);
  screen->Hide();
  game.Wait(0.3f);
  EXPECT_FALSE(screen->object()->IsActiveSelf());
}

TEST(DayPicker, IsNotThereForPlayers) {
  Playtest game(Saved({}));
  ReachHome(game);
  EXPECT_TRUE(game.IsVisible("GoLive"));
  EXPECT_FALSE(game.Shows("Day index"));
}

TEST(DayPicker, ReloadsTheGameOnTheSteppedOrTypedDay) {
  Playtest game(Saved({.day = 2, .forTesting = true}));
  ReachHome(game);
  const auto expectToLoad = [&](int dayIndex) {
    // Kept from before the reload: waiting for this picker to vanish makes sure that the next wait
    // finds the new one and not the old.
    const ObjectRef picker = game.Find("DayPicker");
    const int stored = StoredDay();
    game.Tap("DayPicker/Controls/Load");
    EXPECT_EQ(StoredDay(), stored) << "the picker itself does not save";
    game.WaitUntil([&] { return !picker; });
    game.WaitFor("DayPicker/Controls/Load");
    EXPECT_EQ(game.TextOf("DayPicker/Controls/Day"), std::to_string(dayIndex));
    // The title counts from 1, so day index 3 is shown as "Day 4", while the picker shows the
    // index itself.
    EXPECT_TRUE(game.Shows("Day " + std::to_string(dayIndex + 1)));
  };

  // The index stops at 1: from 2 it goes to 1, stays there twice, and two steps later it is 3.
  for (const char* step : {"Earlier", "Earlier", "Earlier", "Later", "Later"}) game.Tap(step);
  expectToLoad(3);

  // The whole entry must be a number, so "7up" is not read as 7. It loads day 1, as does a number
  // below 1.
  for (const auto& [typed, dayIndex] : {std::pair{"12", 12}, {"7up", 1}, {"-4", 1}}) {
    game.Tap("DayPicker/Controls/Day");
    for (const char letter : std::string_view(typed)) Input::QueueText({letter});  // And no Enter.
    expectToLoad(dayIndex);
  }
}

TEST(DayPicker, ADayWithFewerLivesThanAreAlreadyDoneCanStillBeFinished) {
  Playtest game(Saved({.day = 9, .live = 2, .forTesting = true}));
  ReachHome(game);
  // From 9 down to 1, a day whose quota the two finished lives already meet.
  for (int i = 0; i < 8; ++i) game.Tap("Earlier");
  game.Tap("DayPicker/Controls/Load");
  game.Wait(2);
  ASSERT_LE(TaskController::Instance()->DayQuota(), 2);
  // A task must still be set up although the quota is met; finishing that live then moves the game
  // on to day 2.
  EXPECT_FALSE(TaskController::Instance()->CurrentLiveStreamTask().OrderText.empty());
  StageController::Instance()->CompleteLive(true);
  EXPECT_EQ(StoredDay(), 2);
}

}  // namespace
}  // namespace korva
