#include "engine/storage/prefs.h"

#include <cctype>
#include <cerrno>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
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
constexpr char kSumsKey[] = "#sums";
constexpr char kGenerationKey[] = "#generation";
constexpr std::string_view kSealPrefix = "fnv1a64:";
constexpr std::size_t kSealSize = kSealPrefix.size() + 16;
constexpr std::int64_t kUnknownGeneration = -1;

// One file of the store, as it was read at the start.
struct Reading {
  Path file;
  std::string text;
  Values values;                             // What could be used of it.
  std::set<std::string, std::less<>> sound;  // The keys whose values are known to be as they were written.
  std::vector<std::string> faults;           // What is wrong with it, besides values of the wrong kind.
  std::int64_t generation = 0;               // A file from before generations is the oldest.
  bool isSealed = false;
  bool isSetAside = false;
};

enum class Source { None, Store, Backup, Both };

struct State {
  Values values;
  bool hasChanges = false, isWhole = false;
  std::optional<std::string> failure;
  std::int64_t generation = 0;  // The highest of the files read or written.
  std::map<std::string, Kind, std::less<>> kinds;
  std::optional<Reading> store, backup;
  Source source = Source::None;
  std::vector<Path> setAside;  // Still where a flush would overwrite them.
};
PerRun<State> prefs;

Path InFolder(std::string_view name) { return Storage::DataFolder() / name; }

std::string Dump(const Json& json) {
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// 64-bit FNV-1a: any change within one byte changes it, and it is blind to other damage once in 2^64.
std::string HashOf(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

// Of the content's shortest form, its values' checksums left out: spacing holds nothing.
std::string SealOf(const Json& content) { return fmt::format("{}{}", kSealPrefix, HashOf(Dump(content))); }
std::string SumOf(const std::string& key, const Json& value) { return HashOf(Dump(key) + ':' + Dump(value)); }

bool LooksLikeSeal(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() == kSealSize &&
         value.get_ref<const std::string&>().starts_with(kSealPrefix);
}

Json SumsOf(const Json& content) {
  Json sums = Json::object();
  for (const auto& [key, value] : content.items()) sums[key] = SumOf(key, value);
  return sums;
}

// One member a line, so that damage to one line costs only what that line holds.
std::string WithSeal(Json content) {
  Json sums = SumsOf(content);
  content[kSealKey] = SealOf(content);
  content[kSumsKey] = std::move(sums);
  std::string text = "{\n";
  for (const auto& [key, value] : content.items()) {
    if (text.size() > 2) text += ",\n";
    text += fmt::format("  {}: {}", Dump(key), Dump(value));
  }
  return text + "\n}\n";
}

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number_integer()) return std::nullopt;
  const auto number = json.get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return json.get<int>();
}

std::string Serialize(std::int64_t generation) {
  Json json = Json::object();
  for (const auto& entry : prefs->values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  json[kGenerationKey] = generation;
  return WithSeal(std::move(json));
}

// The members of each line that reads as JSON, for a file that does not as a whole. A line may have the file's brace
// about it, where damage joined them.
Json Salvaged(std::string_view text) {
  Json members = Json::object();
  const auto isPadding = [](char letter) { return letter == ',' || std::isspace(static_cast<unsigned char>(letter)); };
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && isPadding(line.back())) line.remove_suffix(1);
    while (!line.empty() && isPadding(line.front())) line.remove_prefix(1);
    Json piece;
    for (const std::string_view brace : {"", "{", "}", "{}"}) {
      std::string_view inner = line;
      if (brace.starts_with('{') && inner.starts_with('{')) inner.remove_prefix(1);
      if (brace.ends_with('}') && inner.ends_with('}')) inner.remove_suffix(1);
      piece = Json::parse(fmt::format("{{{}}}", inner), nullptr, /*allow_exceptions=*/false);
      if (piece.is_object()) break;
    }
    if (!piece.is_object()) continue;
    for (const auto& [key, value] : piece.items()) members.emplace(key, value);
  }
  return members;
}

Json TakeMember(Json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end()) return nullptr;
  Json member = std::move(*found);
  json.erase(found);
  return member;
}

// One odd value does not cost the player the others, and nor does damage that leaves the file no JSON.
Reading Parse(const Path& file, std::string_view text) {
  Reading reading{.file = file, .text = std::string(text)};
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    reading.faults.emplace_back("it is not a JSON object");
    json = Salvaged(text);
  }
  auto seal = json.find(kSealKey);
  // A seal under another name is one whose name was damaged.
  if (seal == json.end()) seal = std::find_if(json.begin(), json.end(), LooksLikeSeal);
  bool isWhole = false;
  const Json sums = TakeMember(json, kSumsKey);
  if (seal != json.end()) {
    reading.isSealed = true;
    const Json given = *seal;
    const bool isNamed = seal.key() == kSealKey;
    json.erase(seal);
    isWhole = isNamed && given == SealOf(json);
    if (!isWhole) reading.faults.emplace_back("its seal does not match its content");
  }
  if (isWhole && !sums.is_null() && sums != SumsOf(json)) reading.faults.emplace_back("its checksums do not match");
  const auto isSound = [&](const std::string& key, const Json& value) {
    return isWhole || (sums.is_object() && sums.value(key, Json()) == SumOf(key, value));
  };
  if (const auto generation = json.find(kGenerationKey); generation != json.end()) {
    reading.generation = generation->is_number_unsigned() && isSound(kGenerationKey, *generation)
                             ? generation->get<std::int64_t>()
                             : kUnknownGeneration;
    if (!generation->is_number_unsigned()) reading.faults.emplace_back("its generation is no count");
    json.erase(generation);
  } else if (!reading.faults.empty()) {
    reading.generation = kUnknownGeneration;  // It may be a newer file that lost that line.
  }
  for (const auto& [key, value] : json.items()) {
    if (auto taken = ToValue(value)) {
      if (isSound(key, value)) reading.sound.insert(key);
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

bool IsWhole(const Reading& reading) { return FaultsOf(reading).empty(); }

Values UsableOf(const Reading& reading, bool soundOnly = false) {
  Values usable = reading.values;
  std::erase_if(usable, [&](const auto& entry) {
    return !IsOfKind(entry.first, entry.second) || (soundOnly && !reading.sound.contains(entry.first));
  });
  return usable;
}

bool IsDamaged(const std::optional<Reading>& reading) { return reading && !reading->isSetAside && !IsWhole(*reading); }

Path FreeName(const Path& file, std::string_view why) {
  for (int number = 1;; ++number) {
    Path name = fmt::format("{}.{}-{}", file.string(), why, number);
    if (!Storage::Files().Exists(name)) return name;
  }
}

void KeepCopy(const Path& file, std::string_view text) {
  try {
    Storage::Files().Write(FreeName(file, "damaged"), text);
  } catch (const std::system_error& failure) {
    Log::Error("cannot keep a copy of {}: {}", file.string(), failure.what());
  }
}

// Said in one line, with what takes its place: the file is `what` ("damaged", say), because of `fault`.
void SetAside(Reading& reading, std::string_view what, std::string_view fault, std::string_view remedy) {
  reading.isSetAside = true;
  const std::string_view suffix = what.substr(0, what.find(' '));
  try {
    const Path name = FreeName(reading.file, suffix);
    Storage::Files().Rename(reading.file, name);
    Log::Error("{} is {} ({}), and is kept as {}; {}", reading.file.string(), what, fault, name.string(), remedy);
  } catch (const std::system_error& failure) {
    prefs->setAside.push_back(reading.file);
    Log::Error("{} is {} ({}); {}, and nothing is saved until it can be set aside: {}", reading.file.string(), what,
               fault, remedy, failure.what());
  }
}

void SetDamageAside(Reading& damaged, std::string_view remedy) {
  const auto faults = FaultsOf(damaged);
  SetAside(damaged, "damaged",
           faults.size() == 1 ? faults[0] : fmt::format("{}, and {} more", faults[0], faults.size() - 1), remedy);
}

void SetAsideStill() {
  for (auto& files = prefs->setAside; !files.empty(); files.pop_back()) {
    if (!Storage::Files().Exists(files.back())) continue;
    const Path name = FreeName(files.back(), "damaged");
    Storage::Files().Rename(files.back(), name);
    Log::Warning("the file set aside is kept as {}", name.string());
  }
}

// Each value from the first of the two that holds it sound, else as it could be read, the first before the second.
Values Merged(const Reading* first, const Reading* second) {
  Values merged;
  for (const bool soundOnly : {true, false}) {
    for (const Reading* reading : {first, second}) {
      if (reading) merged.merge(UsableOf(*reading, soundOnly));
    }
  }
  return merged;
}

// The values come from the newer of the files that are whole or, failing that, value by value from what could be read
// of the two. Every damaged file, and an older whole one, is set aside, so that no flush puts it in the other's place,
// or overwrites it there.
void Decide() {
  Reading* const store = prefs->store ? &*prefs->store : nullptr;
  Reading* const backup = prefs->backup ? &*prefs->backup : nullptr;
  const bool isStoreWhole = store && IsWhole(*store), isBackupWhole = backup && IsWhole(*backup);
  Reading* older = nullptr;
  if (isStoreWhole && isBackupWhole && backup->generation > store->generation) older = store;
  std::string remedy;
  if (isStoreWhole && older != store) {
    prefs->source = Source::Store;
  } else if (isBackupWhole) {
    prefs->source = Source::Backup;
  } else if ((store && !UsableOf(*store).empty()) || (backup && !UsableOf(*backup).empty())) {
    prefs->source = Source::Both;
  } else {
    prefs->source = Source::None;
  }
  Reading* const used = prefs->source == Source::Store ? store : prefs->source == Source::Backup ? backup : nullptr;
  if (used) {
    prefs->values = UsableOf(*used);
    remedy = fmt::format("{} is used", used->file.filename().string());
  } else if (prefs->source == Source::Both) {
    // Without a generation that can be read, the store is taken as the newer, as it almost always is.
    const bool isBackupNewer =
        store && backup && store->generation != kUnknownGeneration && backup->generation > store->generation;
    prefs->values = isBackupNewer ? Merged(backup, store) : Merged(store, backup);
    remedy = "what could be read of it is used";
  } else {
    prefs->values.clear();
    remedy = "the game starts anew";
  }
  prefs->isWhole = used && used->isSealed;
  bool hasSetAside = false;
  for (Reading* reading : {store, backup}) {
    if (reading && !reading->isSetAside && !IsWhole(*reading)) {
      SetDamageAside(*reading, remedy);
      hasSetAside = true;
    }
  }
  if (older && !older->isSetAside) {
    SetAside(*older, "older than its backup",
             fmt::format("generation {} against {}", older->generation, backup->generation), remedy);
    hasSetAside = true;
  }
  for (const Reading* reading : {store, backup}) {
    if (reading) prefs->generation = std::max(prefs->generation, reading->generation);
  }
  // A file written before the seal existed is sealed by the next flush.
  prefs->hasChanges = hasSetAside || !used || used != store || !used->isSealed;
}

bool MayMend(const std::system_error& failure) {
  return failure.code() == std::errc::no_space_on_device ||
         failure.code() == std::errc::resource_unavailable_try_again || failure.code().value() == EDQUOT;
}

std::string InPlayersWords(const std::system_error& failure) {
  if (const auto* refusal = dynamic_cast<const FileSystem::Refusal*>(&failure)) return refusal->reason;
  const std::error_code code = failure.code();
  if (code == std::errc::no_space_on_device || code.value() == EDQUOT) return "the disk is full";
  if (code == std::errc::read_only_file_system) return "the disk is read-only";
  if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
    return "the game may not write in its folder";
  return "the disk does not take it";
}

void RemoveDraft() {
  try {
    Storage::Files().Remove(InFolder(kDraft));
  } catch (const std::system_error&) {
  }  // What refuses a file may refuse its removal too.
}

// A real write, sync and rename over each file that a flush replaces, since a folder can take a file's name and then
// refuse its bytes, or refuse to have somebody else's file replaced. Each file gets back its own bytes; whatever fails,
// the draft goes again.
void TryWriting() {
  FileSystem& files = Storage::Files();
  try {
    files.MakeFolder(Storage::DataFolder());
    bool hasReplaced = false;
    for (const auto* reading : {&prefs->store, &prefs->backup}) {
      if (!*reading || (*reading)->text.empty()) continue;
      files.Write(InFolder(kDraft), (*reading)->text);
      files.Sync(InFolder(kDraft));
      files.Rename(InFolder(kDraft), (*reading)->file);
      hasReplaced = true;
    }
    if (!hasReplaced) {
      files.Write(InFolder(kDraft), Serialize(0));
      files.Sync(InFolder(kDraft));
      files.Remove(InFolder(kDraft));
    }
    files.Sync(Storage::DataFolder());
  } catch (const std::system_error& failure) {
    RemoveDraft();
    if (!MayMend(failure)) {
      throw std::runtime_error(fmt::format("cannot write in the data folder {} ({}); choose another with --data-dir",
                                           Storage::DataFolder().string(), failure.what()));
    }
    prefs->failure = InPlayersWords(failure);
    Log::Error("progress is not being saved ({}): {}", *prefs->failure, failure.what());
  }
}

// Cut off between the two renames, the folder holds no store but the old one as its backup, which Load takes.
void Flush() {
  FileSystem& files = Storage::Files();
  Storage::RequireFolder();
  files.MakeFolder(Storage::DataFolder());
  SetAsideStill();
  files.Write(InFolder(kDraft), Serialize(prefs->generation + 1));
  try {
    files.Sync(InFolder(kDraft));
    if (files.Exists(InFolder(kStore))) files.Rename(InFolder(kStore), InFolder(kBackup));
    files.Rename(InFolder(kDraft), InFolder(kStore));
  } catch (const std::system_error&) {
    RemoveDraft();  // The next flush writes it afresh.
    throw;
  }
  files.Sync(Storage::DataFolder());
  ++prefs->generation;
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

std::string OtherString(std::string_view key) {
  const std::string current = GetString(key);
  for (const auto& [reading, source] :
       {std::pair(&prefs->store, Source::Store), std::pair(&prefs->backup, Source::Backup)}) {
    if (!*reading || prefs->source == source || !(*reading)->sound.contains(key)) continue;
    const auto* text = std::get_if<std::string>(&(*reading)->values.find(key)->second);
    if (text && *text != current) return *text;
  }
  return "";
}

bool IsWhole() { return prefs->isWhole; }

bool HasKey(std::string_view key) { return prefs->values.contains(key); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteAll() {
  if (prefs->values.empty()) return;
  Log::Warning("the preferences are emptied, and a copy is kept beside {}", InFolder(kStore).string());
  KeepCopy(InFolder(kStore), Serialize(prefs->generation));
  prefs->hasChanges = true;
  prefs->values.clear();
}

bool Save() {
  if (!prefs->hasChanges) return true;
  try {
    Flush();
    prefs->hasChanges = false;
    prefs->failure.reset();
  } catch (const std::system_error& failure) {
    prefs->failure = InPlayersWords(failure);
    Log::Error("progress is not saved, and will be tried again: {}", failure.what());
  }
  return !prefs->hasChanges;
}

std::optional<std::string> SaveFailure() { return prefs->failure; }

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
  json.erase(kSumsKey);
  return WithSeal(std::move(json));
}

}  // namespace korva::Prefs
