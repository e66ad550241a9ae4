#include "game/core/records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

using Document = nlohmann::ordered_json;
constexpr int kLargest = std::numeric_limits<int>::max();

template <class Record, class Visitor>
void VisitMembers(Record& r, Visitor visit) {
#define MEMBER(name) visit(#name, r.name)
  if constexpr (std::same_as<const Record, const GameData>) {
    MEMBER(PlayerName), MEMBER(ChestKey), MEMBER(Coin), MEMBER(BestScore), MEMBER(LevelCycleCount), MEMBER(DayIndex);
    MEMBER(LiveTaskIndex), MEMBER(Levels), MEMBER(DecorItemInUseIDs), MEMBER(IngredientIDs), MEMBER(DecorItemIDs);
  } else if constexpr (std::same_as<const Record, const GameStats>) {
    MEMBER(GamePlayCount), MEMBER(TotalScore);
  } else if constexpr (std::same_as<const Record, const TaskSaveData>) {
    MEMBER(TaskIndex), MEMBER(IDs), MEMBER(TaskDone);
  } else {
    MEMBER(LiveReward), MEMBER(Order), MEMBER(WheelGift), MEMBER(Bags);
  }
#undef MEMBER
}

// Stricter than the library, which would turn 1.5, true or 2^40 into some int. A whole number is one in any form,
// 1234.0 and 1.234e3 too, as another writer may put it.
template <class T>
T ReadValue(const Document& json, const std::string& member) {
  if constexpr (std::same_as<T, int>) {
    const double value = json.is_number() ? json.get<double>() : NAN;
    if (value == std::trunc(value) && value >= std::numeric_limits<int>::min() && value <= kLargest) {
      return static_cast<int>(value);
    }
  } else if constexpr (std::same_as<T, bool>) {
    if (json.is_boolean()) return json.get<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (json.is_string()) return json.get<std::string>();
  } else if (json.is_array()) {
    T list;
    for (const Document& entry : json) list.push_back(ReadValue<typename T::value_type>(entry, member));
    return list;
  }
  throw std::runtime_error(member + " has a value of the wrong type");
}

}  // namespace

void GameData::AddCoin(int change) {
  const std::int64_t sum = std::int64_t{Coin} + change;
  if (sum < 0) Log::Error("{} coins were spent, of {}", Coin - sum, Coin);
  Coin = std::clamp<std::int64_t>(sum, 0, kLargest);
}

bool GameData::OwnsIngredient(int id) const { return ranges::count(IngredientIDs, id) > 0; }

template <class Record>
std::string WriteRecord(const Record& record) {
  Document json;
  VisitMembers(record, [&](const char* name, const auto& value) { json[name] = value; });
  return json.dump(-1, ' ', false, Document::error_handler_t::replace);
}

template <class Record>
Record ReadRecord(const std::string& text) {
  const Document json = Document::parse(text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  Record record;
  bool hasAny = false;
  VisitMembers(record, [&]<class T>(const char* name, T& value) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    value = ReadValue<T>(*found, name);
    hasAny = true;
  });
  // Such as {}, or another record's text: nothing of this one's.
  if (!hasAny) throw std::runtime_error("it holds none of the record's members");
  return record;
}

template std::string WriteRecord(const GameData&);
template std::string WriteRecord(const GameStats&);
template std::string WriteRecord(const TaskSaveData&);
template std::string WriteRecord(const OwedRecord&);
template GameData ReadRecord(const std::string&);
template GameStats ReadRecord(const std::string&);
template TaskSaveData ReadRecord(const std::string&);
template OwedRecord ReadRecord(const std::string&);

}  // namespace korva
