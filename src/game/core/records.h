// The saved records, and their JSON texts. Members are stored under their own names, in this order.
#pragma once

#include <string>
#include <vector>

namespace korva {

struct GameData {
  std::string PlayerName;
  int ChestKey = 0;
  int Coin = 0;
  int BestScore = 0;
  int LevelCycleCount = 0;
  int DayIndex = 0;       // Screens show one more.
  int LiveTaskIndex = 0;  // Sushi lives finished today.
  std::vector<int> Levels;
  std::vector<int> DecorItemInUseIDs;  // By category; -1 is no pet.
  std::vector<int> IngredientIDs;
  std::vector<std::string> DecorItemIDs;  // By category: the owned IDs, joined by commas.

  // Earns or spends, stopping at 0 and at the largest int. It does not save.
  void AddCoin(int change);
  bool OwnsIngredient(int id) const;
};

struct GameStats {
  int GamePlayCount = 0;
  int TotalScore = 0;
};

struct TaskSaveData {
  int TaskIndex = 0;     // The first mission that is not done.
  std::vector<int> IDs;  // Positions in the mission catalogue.
  std::vector<bool> TaskDone;
};

// What the player has paid for or earned and not yet been given. It goes out in the flush that took the coins or
// counted the deed, so that the first Home after the app was ended gives it, once.
struct OwedRecord {
  int LiveReward = 0;  // The completion panel's base reward, from the end of a live to its claim.
  int Order = 0;       // The price of the bought foods not yet eaten, from the payment to the end of their live.
  int WheelGift = 0;   // The gift of a spin, from its start to its payment.
  int Bags = 0;        // Mystery bags given and not yet torn open.

  bool IsEmpty() const { return LiveReward == 0 && Order == 0 && WheelGift == 0 && Bags == 0; }
};

template <class Record>
std::string WriteRecord(const Record& record);

// A missing member reads as zero or empty. Throws for a text that is no JSON object, holds none of the record's members
// or has one of the wrong type, null included.
template <class Record>
Record ReadRecord(const std::string& text);

}  // namespace korva
