/*
 * SetUp stores what the tile stands for, and Refresh derives its look from the saved game, so
 * Refresh can be repeated whenever the save changes.
 */
#include "game/auxiliary/level_item.h"

#include "engine/core/toolchain.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/shell/ui_button.h"

namespace korva {

void LevelItem::SetUp(int newLevel, SpriteRef newSprite) {
  level = newLevel;
  sprite = std::move(newSprite);
  Refresh();
}

void LevelItem::Refresh() {
  avatar->sprite = sprite;
  txtLevel->SetText("Lv." + std::to_string(level));

  const bool isTesting = GlobalController::Instance()->ForTesting;
  // While testing, no tile is current and all count as done, so every level is open.
  const bool isCurrent = !isTesting && level == SavedGame().DayIndex;
  const bool isDone = isTesting || ranges::count(SavedGame().Levels, level) > 0;
  currentMark->SetActive(isCurrent);
  // Current wins over done, so exactly one of the three marks shows.
  checkMark->SetActive(isDone && !isCurrent);
  lockMark->SetActive(!isDone && !isCurrent);
  buttonScript->SetEnabled(isDone || isCurrent);
}

void LevelItem::OnPlay() { StageController::IsStart = true; }

void LevelItem::WatchAdsPlayNow() { Ads().ShowRewardedVideo({this, &LevelItem::OnLevelUnlocked}, "UnlockNewLevel"); }

void LevelItem::OnLevelUnlocked() {
  // The unlocked level becomes the current day, and is saved before play begins.
  SavedGame().DayIndex = level;
  SaveGame();
  OnPlay();
}

}  // namespace korva
