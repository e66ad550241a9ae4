#include "game/core/data_controller.h"

#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/core/read_int.h"
#include "engine/device/calendar.h"
#include "engine/storage/prefs.h"
#include "game/core/asset_controller.h"
#include "game/core/constants.h"
#include "game/core/global_controller.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

const std::string kDataKey = std::string(Constants::PackageName) + ".gamedata";
const std::string kStatsKey = std::string(Constants::PackageName) + ".gamestats";
const std::string kTasksKey = std::string(Constants::PackageName) + ".tasks";
const std::string kOwedKey = std::string(Constants::PackageName) + ".owed";

// A grant gives no more bags at once; more is damage, which would open bags without end.
constexpr int kMostOwedBags = 3;
constexpr int kMostWheelGift = 6;

// No play gets this far; a stored count beyond it is damage, and would overflow or exhaust memory.
constexpr int kLargestCount = 1'000'000;

// Whole records that the game still can't use: a count out of its range.
template <class Record>
std::optional<std::string> FaultOf(const Record&) {
  return std::nullopt;
}
template <>
std::optional<std::string> FaultOf(const GameData& data) {
  const auto outOfRange = [](int value) { return value < 0 || value > kLargestCount; };
  if (outOfRange(data.DayIndex)) return fmt::format("DayIndex is {}", data.DayIndex);
  if (outOfRange(data.LiveTaskIndex)) return fmt::format("LiveTaskIndex is {}", data.LiveTaskIndex);
  if (data.Coin < 0) return fmt::format("Coin is {}", data.Coin);
  return std::nullopt;
}

template <class Record>
Record ReadUsable(const std::string& text) {
  Record record = ReadRecord<Record>(text);
  if (const auto fault = FaultOf(record)) throw std::runtime_error(*fault);
  return record;
}

// A text that the game can't use, whole or not, is damage: the store's other copy takes its place when that is sound.
// The text is kept beside its key, since the next save would destroy it, and a whole one is repaired when there is no
// sound copy.
template <class Record>
Record Load(const std::string& key, Record fresh = {}) {
  if (!Prefs::HasKey(key)) return fresh;
  const std::string text = Prefs::GetString(key, "");
  std::optional<Record> whole;
  try {
    whole = ReadRecord<Record>(text);
    return ReadUsable<Record>(text);
  } catch (const std::exception& failure) {
    Log::Error("The saved record {0} is damaged: {1}. It is kept as {0}.damaged", key, failure.what());
    Prefs::SetString(key + ".damaged", text);
  }
  try {
    const std::string other = Prefs::OtherString(key);
    fresh = ReadUsable<Record>(other);
    Prefs::SetString(key, other);  // Or the next flush would leave only damaged copies.
    Log::Warning("Using the other saved copy of {}", key);
    return fresh;
  } catch (const std::exception&) {
  }
  Log::Warning("{} has no sound copy, and {}", key, whole ? "is repaired" : "starts anew");
  const Record record = whole.value_or(fresh);
  Prefs::SetString(key, WriteRecord(record));  // So that the damage is told once, and kept only as the copy.
  return record;
}

void Store(const std::string& key, const std::string& text) {
  Prefs::SetString(key, text);
  Prefs::Save();
}

int Checked(const char* what, int value, int min, int max, int fallback) {
  if (value >= min && value <= max) return value;
  Log::Error("The saved {} is {}, which cannot be; using {}", what, value, fallback);
  return fallback;
}

// The item that everyone has from the start, which is also the category's lowest ID.
int FirstItemOf(int category) { return category == static_cast<int>(ItemType::Pet) ? kNoPet : 0; }

// A piece that is no item of the category is passed over but stays in the text: it may be an item of a later
// catalogue, or a piece that a better reading could take. Only a category that would own nothing gets its first item,
// in the text too, so that it is still owned once other items are added.
std::vector<int> ParseOwned(std::string& text, int firstItem, int itemCount) {
  std::vector<int> owned;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, comma - start);
    start = comma + 1;
    const std::optional<int> id = ReadInt(piece);
    if (id && *id >= firstItem && *id < itemCount) {
      owned.push_back(*id);
    } else {
      Log::Error("The saved DecorItemIDs hold '{:.20}', which is no item; skipping it", piece);
    }
  }
  if (owned.empty()) {
    owned.push_back(firstItem);
    text = text.empty() ? std::to_string(firstItem) : std::to_string(firstItem) + "," + text;
  }
  return owned;
}

// A value of another kind under one of these is damage, for which the store takes its backup.
void ExpectKinds() {
  using enum Prefs::Kind;
  std::map<std::string, Prefs::Kind, std::less<>> kinds;
  for (const std::string& key : {kDataKey, kStatsKey, kTasksKey, kOwedKey}) kinds.emplace(key, String);
  for (const char* key :
       {Key::DonatedLive, Key::FanOfferPaidLive, Key::LastFreeSpin, Key::LastLogin, Key::MissionsDealtOn})
    kinds.emplace(key, String);
  for (const char* key : {Key::AppOpenCount,
                          Key::CancelRateUs,
                          Key::DayUp,
                          Key::DecorIDSpecialGift,
                          Key::DecorTabNotice,
                          Key::FirstMissionComplete,
                          Key::Ftue,
                          Key::HomeButtonsUnlocked,
                          Key::IsBgmOn,
                          Key::IsFreeSpin,
                          Key::IsHapticOn,
                          Key::IsSoundOn,
                          Key::LoginDay,
                          Key::MinimartUnlocked,
                          Key::MissionRewardPending,
                          Key::NoticeDecor,
                          Key::RateGame,
                          Key::RateUs,
                          Key::RewardDay,
                          Key::TutDone,
                          Key::WipePending}) {
    kinds.emplace(key, Int);
  }
  Prefs::Expect(kinds);
}

}  // namespace

bool IsPrefOn(const char* key, bool byDefault) { return Prefs::GetInt(key, byDefault) == 1; }

void DataController::Awake() {
  Register();
  LoadData();
}

void DataController::LoadData() {
  ExpectKinds();
  // The marker of a damaged store may be the damage.
  if (IsPrefOn(Key::WipePending, true) && Prefs::IsWhole()) Prefs::DeleteAll();
  Prefs::SetInt(Key::WipePending, 0);

  Data = Load(kDataKey, GameData{.Levels = {1}});
  RepairCounters();
  if (Data.PlayerName.empty()) Data.PlayerName = GlobalController::DefaultPlayerName;
  if (Data.Levels.empty()) {
    for (int level = 1; level < Data.DayIndex; ++level) Data.Levels.push_back(level);
  }
  LoadDecor();
  Stats = Load<GameStats>(kStatsKey);
  TaskSaves = Load<TaskSaveData>(kTasksKey);
  Owed = Load<OwedRecord>(kOwedKey);
  RepairOwed();
  LoadLooseKeys();
}

void DataController::RepairCounters() {
  Data.DayIndex = Checked("DayIndex", Data.DayIndex, 0, kLargestCount, 0);
  Data.LiveTaskIndex = Checked("LiveTaskIndex", Data.LiveTaskIndex, 0, kLargestCount, 0);
  Data.Coin = Checked("Coin", Data.Coin, 0, std::numeric_limits<int>::max(), 0);
}

void DataController::RepairOwed() {
  Owed.LiveReward = Checked("owed live reward", Owed.LiveReward, 0, kLargestCount, 0);
  Owed.Order = Checked("owed order", Owed.Order, 0, kLargestCount, 0);
  Owed.WheelGift = Checked("owed wheel gift", Owed.WheelGift, 0, kMostWheelGift, 0);
  Owed.Bags = Checked("owed bags", Owed.Bags, 0, kMostOwedBags, 0);
}

void DataController::LoadDecor() {
  AssetController& assets = *AssetController::Instance();
  const std::size_t categories = assets.ListDecorData.size();
  auto& ownedTexts = Data.DecorItemIDs;
  auto& inUse = Data.DecorItemInUseIDs;
  if (std::max(ownedTexts.size(), inUse.size()) > categories)
    Log::Error("The save has surplus decor categories; skipping them");
  while (ownedTexts.size() < categories) ownedTexts.push_back(std::to_string(FirstItemOf(ownedTexts.size())));
  while (inUse.size() < categories) inUse.push_back(FirstItemOf(inUse.size()));
  ownedTexts.resize(categories);
  inUse.resize(categories);

  for (std::size_t c = 0; c < categories; ++c) {
    const int first = FirstItemOf(c), count = assets.ListDecorData[c]->ListDecorItems.size();
    assets.ListUnlockedDecorItems[c] = ParseOwned(ownedTexts[c], first, count);
    inUse[c] = Checked("decor item in use", inUse[c], first, count - 1, first);
  }
}

void DataController::LoadLooseKeys() {
  GlobalController::IsRated = IsPrefOn(Key::RateUs);
  GlobalController::IsHapticOn = IsPrefOn(Key::IsHapticOn, true);
  GlobalController::IsSoundOn = IsPrefOn(Key::IsSoundOn, true);
  GlobalController::IsBgmOn = IsPrefOn(Key::IsBgmOn, true);
  GlobalController::IsDayUp = IsPrefOn(Key::DayUp);
  GlobalController::IsTutDone = IsPrefOn(Key::TutDone);
  GlobalController::LoginDay = Checked(Key::LoginDay, Prefs::GetInt(Key::LoginDay, 0), 0, kLargestCount, 0);
  GlobalController::RewardDay = Checked(Key::RewardDay, Prefs::GetInt(Key::RewardDay, -1), -1, kLargestCount, -1);
  RateCancel = Prefs::GetInt(Key::CancelRateUs, 0);
  IsFreeSpin = IsPrefOn(Key::IsFreeSpin);
  DecorIDSpecialGift = Prefs::GetInt(Key::DecorIDSpecialGift, 1);
  LastLogin = Prefs::GetString(Key::LastLogin, "");
  GlobalController::IsDailyShown = DaysSinceLastLogin().value_or(1) < 1;
}

std::optional<int> DataController::DaysSinceLastLogin() const {
  const auto date = Calendar::Parse(LastLogin);
  if (!date) return std::nullopt;
  return Calendar::DaysBetween(*date, Calendar::Today());
}

void DataController::SaveData() {
  Prefs::SetString(kOwedKey, WriteRecord(Owed));
  Store(kDataKey, WriteRecord(Data));
}
void DataController::SaveStats() { Store(kStatsKey, WriteRecord(Stats)); }
void DataController::SaveTasks() { Store(kTasksKey, WriteRecord(TaskSaves)); }

void DataController::SaveDataAndTasks() {
  Prefs::SetString(kTasksKey, WriteRecord(TaskSaves));
  SaveData();
}

}  // namespace korva
