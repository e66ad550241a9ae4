// Starts the real game from a chosen save, and waits until it has come to rest on Home.
//
//   Playtest game(Saved({.day = 2, .coins = 500}));
//   ReachHome(game);
#pragma once

#include <map>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/records.h"
#include "playtest/playtest.h"

namespace korva {

// By default a player who is past every introduction and has claimed today's login bonus.
struct Save {
  int day = 0;  // The DayIndex.
  int live = 0;
  int coins = 0;
  std::vector<std::string> owned;  // DecorItemIDs.
  std::vector<int> inUse;
  std::vector<int> missions;  // Positions in the catalogue; without any, a list is dealt.
  std::vector<bool> missionsDone;
  std::map<std::string, int> prefs;
  std::string lastLogin = "2026-01-05";
  bool forTesting = false;
  Vec2i size{540, 960};
  std::uint64_t seed = 1;
};

inline std::string RecordKey(const char* suffix) { return std::string(Constants::PackageName).append(suffix); }

inline PlaytestOptions Saved(Save save) {
  save.missionsDone.resize(save.missions.size());
  return {.forTesting = save.forTesting, .size = save.size, .seed = save.seed, .prepare = [save] {
            namespace Key = Constants::Prefs;
            Prefs::SetInt(Key::WipePending, 0);
            Prefs::SetString(RecordKey(".gamedata"), WriteRecord(GameData{.Coin = save.coins,
                                                                          .DayIndex = save.day,
                                                                          .LiveTaskIndex = save.live,
                                                                          .DecorItemInUseIDs = save.inUse,
                                                                          .DecorItemIDs = save.owned}));
            Prefs::SetString(RecordKey(".tasks"),
                             WriteRecord(TaskSaveData{.IDs = save.missions, .TaskDone = save.missionsDone}));
            Prefs::SetString(Key::LastLogin, save.lastLogin);
            Prefs::SetInt(Key::RewardDay, 0);
            for (const char* key :
                 {Key::Ftue, Key::FirstMissionComplete, Key::MinimartUnlocked, Key::HomeButtonsUnlocked}) {
              Prefs::SetInt(key, key == Key::Ftue || save.day > 0);
            }
            for (const auto& [key, value] : save.prefs) Prefs::SetInt(key, value);
          }};
}

// From the splash, closing the app-open ad if one shows.
inline void ReachHome(Playtest& game) {
  game.WaitUntil([&] {
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    return Scenes::ActiveName() == "Game";
  });
  game.Wait(0.5f);  // The cover lifts.
}

}  // namespace korva
