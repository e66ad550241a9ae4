// What the tests of the decor room and of the games of chance ask about the player's collection.
#pragma once

#include <gmock/gmock.h>

#include "engine/skeleton/skeleton.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "support/ads.h"
#include "support/saved_game.h"
#include "support/services.h"

namespace korva {

inline constexpr int kOutfits = 0, kWalls = 1, kTables = 2, kPets = 4;

inline std::vector<int> Unowned(int category) { return AssetController::Instance()->UnownedItems(category); }

// What would be loaded if the game were killed now.
inline GameData Stored() { return ReadRecord<GameData>(Prefs::GetString(RecordKey(".gamedata"))); }

inline std::string SkinOf(const Playtest& game, std::string_view path) { return game.Find<Skeleton>(path)->SkinName(); }

inline std::vector<std::string> EventNames(std::string_view prefix) { return NamesOf(AnalyticsEvents(prefix)); }

// Taps, and lets the screen that opens or closes come to rest, past any interstitial.
inline void TapAndSettle(Playtest& game, std::string_view path) {
  game.Tap(path);
  game.Wait(0.3f);
  SkipAdIfAny(game);
  game.Wait(0.5f);
}

}  // namespace korva
