/*
 * Turns the text of the settings file into ServiceSettings and answers what the services ask of
 * them. Parse goes through the object member by member and throws std::invalid_argument at the
 * first that is wrong, so a file is taken whole or not at all. SettingsFile::Current keeps the
 * last result, compares the file's stamp at each call and reads the text only when that has
 * changed. A file it can't use ends in the defaults and one logged line.
 */
#include "sdk/local/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/toolchain.h"
#include "engine/storage/storage.h"

namespace korva {
namespace {

constexpr char kFileName[] = "services.json";
// A settings file is a few lines; a larger one is no settings file, and would slow every frame that looks at it.
constexpr std::size_t kLargestFile = 64 << 10;
// Beyond this a number no longer fits the 64-bit integers that remote values and paid events are read as.
constexpr double kLargestNumber = 1e12;

// The message names the member but not its value, as Current writes it to the log.
void Require(bool holds, std::string_view name, std::string_view expectation) {
  if (!holds) throw std::invalid_argument(fmt::format("\"{}\" must be {}", name, expectation));
}

bool Flag(const std::string& name, const Json& value) {
  Require(value.is_boolean(), name, "true or false");
  return value;
}

double Number(const std::string& name, const Json& value) {
  // The type is tested first, since get throws the JSON library's own exception on anything else,
  // and Current doesn't catch that. At the limit, 1e12 in millionths is 1e18, under the 9.2e18 of
  // a signed 64-bit integer.
  Require(value.is_number() && std::abs(value.get<double>()) <= kLargestNumber, name, "a number of at most 12 digits");
  return value;
}

std::string String(const std::string& name, const Json& value) {
  Require(value.is_string(), name, "a text");
  return value;
}

auto Members(const std::string& name, const Json& value) {
  Require(value.is_object(), name, "an object");
  return value.items();
}

template <class E>
E OneOf(const std::string& name, const std::string& identifier) {
  const std::optional<E> parsed = ParseEnum<E>(identifier);
  Require(parsed.has_value(), name, fmt::format("one of {}", EnumeratorList(E{})));
  return *parsed;
}

void ReadMember(ServiceSettings& settings, const std::string& name, const Json& value) {
  if (name == "region") {
    settings.region = String(name, value);
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    Require(settings.region->size() == 2 && ranges::all_of(*settings.region, isCapital), name, "two capitals");
  } else if (name == "gdpr") {
    settings.gdpr = Flag(name, value);
  } else if (name == "consent") {
    settings.consent = Flag(name, value);
  } else if (name == "offline") {
    settings.offline = Flag(name, value);
  } else if (name == "signed_in") {
    settings.signedIn = Flag(name, value);
  } else if (name == "revenue") {
    settings.revenue = Number(name, value);
  } else if (name == "sdk_key") {
    settings.sdkKey = String(name, value);
  } else if (name == "attribution_key") {
    settings.attributionKey = String(name, value);
  } else if (name == "remote_config") {
    for (const auto& [key, number] : Members(name, value)) settings.remoteConfig[key] = Number(key, number);
  } else if (name == "units") {
    for (const auto& [kind, unit] : Members(name, value))
      settings.units[OneOf<AdKind>(kind, kind)] = String(kind, unit);
  } else if (const auto kind = ParseEnum<AdKind>(name)) {
    // Here the name itself is an ad kind: "rewarded": "fails_to_load" makes LoadError answer "No
    // fill" for rewarded ads.
    settings.outcomes[*kind] = OneOf<AdOutcome>(name, String(name, value));
  } else {
    // An unknown name fails the whole file, so a misspelt one can't go unnoticed.
    throw std::invalid_argument(fmt::format("\"{}\" is no setting", name));
  }
}

AdOutcome OutcomeOf(const ServiceSettings& settings, AdKind kind) {
  const auto found = settings.outcomes.find(kind);
  return found == settings.outcomes.end() ? AdOutcome::fills : found->second;
}

}  // namespace

std::string ServiceSettings::Unit(AdKind kind) const {
  // Without an entry, mrec gets the unit house_mrec.
  return units.contains(kind) ? units.at(kind) : fmt::format("house_{}", EnumName(kind));
}

std::optional<std::string> ServiceSettings::LoadError(AdKind kind) const {
  // Being offline wins over the kind's outcome. A kind that fails to display still loads.
  if (offline) return "No network";
  if (OutcomeOf(*this, kind) == AdOutcome::fails_to_load) return "No fill";
  return std::nullopt;
}

bool ServiceSettings::FailsToDisplay(AdKind kind) const {
  return OutcomeOf(*this, kind) == AdOutcome::fails_to_display;
}

ServiceSettings ServiceSettings::Parse(const std::string& text) {
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);  // Its exceptions quote the text.
  if (!root.is_object()) throw std::invalid_argument("it is not a well-formed JSON object");
  ServiceSettings settings;
  for (const auto& [name, value] : root.items()) ReadMember(settings, name, value);
  return settings;
}

// The reference is to settings_, which a later call may overwrite; copy what must stay the same.
const ServiceSettings& SettingsFile::Current() {
  FileSystem& files = Storage::Files();
  const std::filesystem::path path = Storage::DataFolder() / kFileName;
  FileSystem::Stamp stamp;
  bool exists = false;
  std::string problem;
  try {
    const auto found = files.StampOf(path);
    exists = found.has_value();
    stamp = found.value_or(stamp);
  } catch (const std::system_error& failure) {
    problem = failure.code().message();
  }
  // An error stands for the stamp, so that it is told only once.
  const std::string version = !problem.empty() ? problem
                              : exists         ? fmt::format("{} {} {}", stamp.size, stamp.changed, stamp.isFile)
                                               : "none";
  // The new version is stored before the file is read, so a bad file is not read or logged again
  // until its stamp changes.
  if (std::exchange(version_, version) == version) return settings_;

  // A file that is gone or bad thus leaves the defaults, not the settings from before.
  settings_ = {};
  try {
    // After a failed stamp `exists` is false, so nothing is read and that problem is the one
    // logged.
    if (exists && !stamp.isFile) {
      problem = "it is no plain file";
    } else if (exists && stamp.size > kLargestFile) {
      problem = fmt::format("it is larger than {} KB", kLargestFile >> 10);
    } else if (const auto text = exists ? files.Read(path) : std::nullopt) {
      // The stamp was taken before the read, so its size may be out of date.
      if (text->size() > kLargestFile) throw std::invalid_argument("it grew while it was read");
      settings_ = ServiceSettings::Parse(*text);
    }
  } catch (const std::system_error& failure) {
    problem = failure.code().message();
  } catch (const std::invalid_argument& failure) {
    problem = failure.what();
  }
  if (!problem.empty()) Log::Error("{} is ignored and the defaults are used: {}", kFileName, problem);
  return settings_;
}

}  // namespace korva
