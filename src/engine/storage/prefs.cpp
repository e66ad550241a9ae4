#include "engine/storage/prefs.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/storage.h"

namespace korva::Prefs {
namespace {

using Path = FileSystem::Path;
using Value = std::variant<int, std::string>;

constexpr char kStore[] = "preferences.json";
constexpr char kBackup[] = "preferences.json.backup";
constexpr char kDraft[] = "preferences.json.new";

struct State {
  std::map<std::string, Value, std::less<>> values;
  bool hasChanges = false;
  std::vector<Path> damaged;  // Still where a flush would overwrite them.
};
PerRun<State> prefs;

Path InFolder(std::string_view name) { return Storage::DataFolder() / name; }

Path FreeNameForDamaged(const Path& file) {
  for (int number = 1;; ++number) {
    Path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!Storage::Files().Exists(name)) return name;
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

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number_integer()) return std::nullopt;
  const auto number = json.get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return json.get<int>();
}

// One odd value does not cost the player the others. Returns whether there was none.
bool TakeValues(const Json& object, const Path& file) {
  for (const auto& [key, json] : object.items()) {
    if (auto value = ToValue(json)) {
      prefs->values[key] = std::move(*value);
    } else {
      Log::Error("{}: \"{}\" is neither an int nor a string, and is left out", file.string(), key);
    }
  }
  return prefs->values.size() == object.size();
}

void KeepCopy(const Path& file, std::string_view text) {
  try {
    Storage::Files().Write(FreeNameForDamaged(file), text);
  } catch (const std::system_error& failure) {
    Log::Error("cannot keep a copy of {}: {}", file.string(), failure.what());
  }
}

bool LoadFrom(const Path& file) {
  std::string problem = "it is not a JSON object";
  try {
    const auto text = Storage::Files().Read(file);
    if (!text) return false;
    const Json json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) {
      if (!TakeValues(json, file)) {
        KeepCopy(file, *text);
        prefs->hasChanges = true;
      }
      return true;
    }
  } catch (const std::system_error& failure) {
    problem = failure.code().message();
  }
  Log::Error("cannot read {}: {}", file.string(), problem);
  prefs->damaged.push_back(file);
  return false;
}

std::string Serialize() {
  Json json = Json::object();
  for (const auto& entry : prefs->values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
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
  const Json json = Json::parse(Storage::Files().Read(InFolder(kBackup)).value_or(""), nullptr, false);
  const auto found = json.find(key);
  return found != json.end() && found->is_string() ? found->get<std::string>() : "";
} catch (const std::system_error&) {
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
    prefs->hasChanges = false;
  } catch (const std::system_error& failure) {
    Log::Error("progress is not saved, and will be tried again: {}", failure.what());
  }
  return !prefs->hasChanges;
}

void Load() {
  if (LoadFrom(InFolder(kStore))) return;
  if (LoadFrom(InFolder(kBackup))) {
    Log::Warning("using the backup {}", InFolder(kBackup).string());
    prefs->hasChanges = true;
  }
  try {
    SetDamagedAside();
  } catch (const std::system_error& failure) {
    Log::Error("cannot set the damaged file aside, and nothing is saved until that works: {}", failure.what());
  }
}

}  // namespace korva::Prefs
