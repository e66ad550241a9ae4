#include "engine/storage/prefs.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/storage/storage.h"

namespace korva::Prefs {
namespace {

using Path = FileSystem::Path;
using Value = std::variant<int, std::string>;  // In the order of Kind.
using Values = std::map<std::string, Value, std::less<>>;

constexpr char kStore[] = "preferences.json";
constexpr char kBackup[] = "preferences.json.backup";
constexpr char kDraft[] = "preferences.json.new";
constexpr std::string_view kSealPrefix = "fnv1a64:";
constexpr std::size_t kSealSize = kSealPrefix.size() + 16;

// One file of the store, as it was read at the start.
struct Reading {
  Path file;
  Values values;                    // What could be used of it.
  std::vector<std::string> faults;  // What is wrong with it, besides values of the wrong kind.
  bool isSealed = false;
  bool isSetAside = false;
};

struct State {
  Values values;
  bool hasChanges = false, isOutOfRoom = false;
  std::map<std::string, Kind, std::less<>> kinds;
  std::optional<Reading> store, backup;
  std::vector<Path> damaged;  // Still where a flush would overwrite them.
};
PerRun<State> prefs;

Path InFolder(std::string_view name) { return Storage::DataFolder() / name; }

std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// 64-bit FNV-1a of the content's shortest form: any change within one byte changes it, and it is blind to other
// damage once in 2^64. Spacing is left out, since it holds nothing.
std::string SealOf(const Json& content) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char letter : Dump(content)) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return fmt::format("{}{:016x}", kSealPrefix, hash);
}

bool LooksLikeSeal(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() == kSealSize &&
         value.get_ref<const std::string&>().starts_with(kSealPrefix);
}

std::string WithSeal(Json content) {
  const std::string seal = SealOf(content);
  content[kSealKey] = seal;
  return Dump(content, 2) + '\n';
}

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number_integer()) return std::nullopt;
  const auto number = json.get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return json.get<int>();
}

std::string Serialize() {
  Json json = Json::object();
  for (const auto& entry : prefs->values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  return WithSeal(std::move(json));
}

// One odd value does not cost the player the others, when there is nothing better.
Reading Parse(const Path& file, std::string_view text) {
  Reading reading{.file = file};
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    reading.faults.emplace_back("it is not a JSON object");
    return reading;
  }
  auto seal = json.find(kSealKey);
  // A seal under another name is one whose name was damaged.
  if (seal == json.end()) seal = std::find_if(json.begin(), json.end(), LooksLikeSeal);
  if (seal != json.end()) {
    reading.isSealed = true;
    const Json given = *seal;
    const bool isNamed = seal.key() == kSealKey;
    json.erase(seal);
    if (!isNamed || given != SealOf(json)) reading.faults.emplace_back("its seal does not match its content");
  }
  for (const auto& [key, value] : json.items()) {
    if (auto taken = ToValue(value)) {
      reading.values.emplace(key, std::move(*taken));
    } else {
      reading.faults.push_back(fmt::format("\"{}\" is neither an int nor a string", key));
    }
  }
  return reading;
}

// Nothing when there is no such file. What can't be read at all may be sound, and is no business of the store's.
std::optional<Reading> ReadFile(const Path& file) {
  std::optional<std::string> text;
  try {
    text = Storage::Files().Read(file);
  } catch (const FileSystem::NotAFile&) {
    return Reading{.file = file, .faults = {"it is no plain file"}};
  } catch (const std::system_error& failure) {
    throw std::runtime_error(
        fmt::format("cannot read the saved progress ({}); nothing is changed until it can be read", failure.what()));
  }
  if (!text) return std::nullopt;
  return Parse(file, *text);
}

bool IsOfKind(const std::string& key, const Value& value) {
  const auto kind = prefs->kinds.find(key);
  return kind == prefs->kinds.end() || static_cast<std::size_t>(kind->second) == value.index();
}

std::vector<std::string> FaultsOf(const Reading& reading) {
  std::vector<std::string> faults = reading.faults;
  for (const auto& [key, value] : reading.values) {
    if (!IsOfKind(key, value)) faults.push_back(fmt::format("\"{}\" holds a value of the wrong kind", key));
  }
  return faults;
}

Values UsableOf(const Reading& reading) {
  Values usable = reading.values;
  std::erase_if(usable, [](const auto& entry) { return !IsOfKind(entry.first, entry.second); });
  return usable;
}

bool IsDamaged(const std::optional<Reading>& reading) {
  return reading && !reading->isSetAside && !FaultsOf(*reading).empty();
}

Path FreeNameForDamaged(const Path& file) {
  for (int number = 1;; ++number) {
    Path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!Storage::Files().Exists(name)) return name;
  }
}

void KeepCopy(const Path& file, std::string_view text) {
  try {
    Storage::Files().Write(FreeNameForDamaged(file), text);
  } catch (const std::system_error& failure) {
    Log::Error("cannot keep a copy of {}: {}", file.string(), failure.what());
  }
}

// Said in one line, with what takes its place.
void SetAside(Reading& damaged, std::string_view remedy) {
  damaged.isSetAside = true;
  const auto faults = FaultsOf(damaged);
  const std::string fault =
      faults.size() == 1 ? faults[0] : fmt::format("{}, and {} more", faults[0], faults.size() - 1);
  try {
    const Path name = FreeNameForDamaged(damaged.file);
    Storage::Files().Rename(damaged.file, name);
    Log::Error("{} is damaged ({}), and is kept as {}; {}", damaged.file.string(), fault, name.string(), remedy);
  } catch (const std::system_error& failure) {
    prefs->damaged.push_back(damaged.file);
    Log::Error("{} is damaged ({}); {}, and nothing is saved until it can be set aside: {}", damaged.file.string(),
               fault, remedy, failure.what());
  }
}

void SetDamagedAside() {
  for (auto& damaged = prefs->damaged; !damaged.empty(); damaged.pop_back()) {
    if (!Storage::Files().Exists(damaged.back())) continue;
    const Path name = FreeNameForDamaged(damaged.back());
    Storage::Files().Rename(damaged.back(), name);
    Log::Warning("the damaged file is kept as {}", name.string());
  }
}

// The values come from the first file that is whole or, failing that, from what could be read of the first that holds
// any. Every damaged file is set aside, so that no flush puts it in the backup's place, or overwrites it there.
void Decide() {
  const std::array<Reading*, 2> readings{prefs->store ? &*prefs->store : nullptr,
                                         prefs->backup ? &*prefs->backup : nullptr};
  const auto first = [&](auto condition) {
    const auto found = ranges::find_if(readings, [&](Reading* reading) { return reading && condition(*reading); });
    return found == readings.end() ? nullptr : *found;
  };
  Reading* source = first([](const Reading& reading) { return FaultsOf(reading).empty(); });
  const bool isWhole = source != nullptr;
  if (!source) source = first([](const Reading& reading) { return !UsableOf(reading).empty(); });

  const std::string remedy = !source ? std::string("the game starts anew")
                             : isWhole
                                 ? fmt::format("{} is used", source->file.filename().string())
                                 : fmt::format("what could be read of {} is used", source->file.filename().string());
  bool hasSetAside = false;
  for (Reading* reading : readings) {
    if (reading && !reading->isSetAside && !FaultsOf(*reading).empty()) {
      SetAside(*reading, remedy);
      hasSetAside = true;
    }
  }
  prefs->values = source ? UsableOf(*source) : Values();
  // A file written before the seal existed is sealed by the next flush.
  prefs->hasChanges = hasSetAside || (source && (source != readings[0] || !source->isSealed));
}

// A real write, since a folder can take a file's name and then refuse its bytes. What it writes is of no account.
void TryWriting() {
  FileSystem& files = Storage::Files();
  try {
    files.MakeFolder(Storage::DataFolder());
    files.Write(InFolder(kDraft), Serialize());
    files.Sync(InFolder(kDraft));
    files.Remove(InFolder(kDraft));
  } catch (const std::system_error& failure) {
    if (failure.code() != std::errc::no_space_on_device) {
      throw std::runtime_error(fmt::format("cannot write in the data folder {} ({}); choose another with --data-dir",
                                           Storage::DataFolder().string(), failure.what()));
    }
    prefs->isOutOfRoom = true;
    Log::Error("the disk is full, and progress is not kept until there is room: {}", failure.what());
  }
}

// Cut off between the two renames, the folder holds no store but the old one as its backup, which Load takes.
void Flush() {
  FileSystem& files = Storage::Files();
  files.MakeFolder(Storage::DataFolder());
  SetDamagedAside();
  files.Write(InFolder(kDraft), Serialize());
  files.Sync(InFolder(kDraft));
  if (files.Exists(InFolder(kStore))) files.Rename(InFolder(kStore), InFolder(kBackup));
  files.Rename(InFolder(kDraft), InFolder(kStore));
  files.Sync(Storage::DataFolder());
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = prefs->values.find(key);
  return found == prefs->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  if (const T* old = Find<T>(key); old && *old == value) return;
  prefs->values[std::string(key)] = std::move(value);
  prefs->hasChanges = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::string BackupString(std::string_view key) try {
  const auto backup = ReadFile(InFolder(kBackup));
  if (!backup || !FaultsOf(*backup).empty()) return "";
  const auto found = backup->values.find(key);
  return found == backup->values.end() ? "" : std::get<std::string>(found->second);
} catch (const std::exception&) {
  return "";
}

bool HasKey(std::string_view key) { return prefs->values.contains(key); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteAll() {
  if (prefs->values.empty()) return;
  Log::Warning("the preferences are emptied, and a copy is kept beside {}", InFolder(kStore).string());
  KeepCopy(InFolder(kStore), Serialize());
  prefs->hasChanges = true;
  prefs->values.clear();
}

bool Save() {
  if (!prefs->hasChanges) return true;
  try {
    Flush();
    prefs->hasChanges = prefs->isOutOfRoom = false;
  } catch (const std::system_error& failure) {
    prefs->isOutOfRoom = failure.code() == std::errc::no_space_on_device;
    Log::Error("progress is not saved, and will be tried again: {}", failure.what());
  }
  return !prefs->hasChanges;
}

bool IsOutOfRoom() { return prefs->isOutOfRoom; }

void Expect(const std::map<std::string, Kind, std::less<>>& kinds) {
  prefs->kinds = kinds;
  if (IsDamaged(prefs->store) || IsDamaged(prefs->backup)) Decide();
}

void Load() {
  prefs->store = ReadFile(InFolder(kStore));
  prefs->backup = ReadFile(InFolder(kBackup));
  // Only a store written before the seal existed has none, and the backup is older than the store.
  Reading* const store = prefs->store ? &*prefs->store : nullptr;
  if (store && store->faults.empty() && !store->isSealed && prefs->backup && prefs->backup->isSealed)
    store->faults.emplace_back("it has no seal, though its backup has one");
  TryWriting();  // Before anything is set aside, since a start that can't write changes nothing.
  Decide();
}

std::string Sealed(std::string_view text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw std::invalid_argument("a store is one JSON object");
  json.erase(kSealKey);
  return WithSeal(std::move(json));
}

}  // namespace korva::Prefs
