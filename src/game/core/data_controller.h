// Everything the game keeps between runs. Whoever changes a record saves it at once; there is no save loop.
// It must wake after AssetController, whose owned lists it fills.
#pragma once

#include <optional>

#include "game/core/records.h"
#include "game/core/singleton.h"

namespace korva {

class DataController : public SelfRegistering<DataController> {
 public:
  GameData Data;
  GameStats Stats;
  TaskSaveData TaskSaves;
  OwedRecord Owed;  // Goes out with every SaveData, and with SaveDataAndTasks.

  // Read from their preferences at start; the features that change them write them back.
  std::string LastLogin;
  bool IsFreeSpin = false;
  int DecorIDSpecialGift = 1;
  int RateCancel = 0;

  void Awake() override;

  // Never writes a record: a new or repaired one reaches the store with the next save.
  void LoadData();
  // Each writes its whole record and flushes the store.
  void SaveData();
  void SaveStats();
  void SaveTasks();
  // Both records in one flush, for a change that concerns both.
  void SaveDataAndTasks();

  // Whole days from the last login-bonus claim to today; none when the date is empty or unreadable.
  std::optional<int> DaysSinceLastLogin() const;

 private:
  void RepairCounters();
  void RepairOwed();
  void LoadDecor();
  void LoadLooseKeys();
};

inline GameData& SavedGame() { return DataController::Instance()->Data; }
inline void SaveGame() { DataController::Instance()->SaveData(); }
inline OwedRecord& Owed() { return DataController::Instance()->Owed; }

// Switches are stored as ints, and only 1 is on.
bool IsPrefOn(const char* key, bool byDefault = false);

}  // namespace korva
