#include "support/services.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/storage.h"

namespace korva {
namespace {

constexpr char kAnalyticsFile[] = "analytics.jsonl", kAttributionFile[] = "attribution.jsonl";

void WriteFile(const char* name, std::string_view text) { Storage::Files().Write(Storage::DataFolder() / name, text); }

std::vector<RecordedEvent> ReadEvents(const char* file, std::string_view prefix) {
  std::vector<RecordedEvent> events;
  std::istringstream lines(Storage::Files().Read(Storage::DataFolder() / file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto json = nlohmann::json::parse(line);
    RecordedEvent event{json.at("name")};
    for (const auto& [key, value] : json.at("params").items()) {
      event.params[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    if (event.name.starts_with(prefix)) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace

void SetServices(std::string_view json) { WriteFile("services.json", json); }

std::ostream& operator<<(std::ostream& out, const RecordedEvent& event) {
  return out << event.name << nlohmann::json(event.params);
}

std::vector<RecordedEvent> AnalyticsEvents(std::string_view prefix) { return ReadEvents(kAnalyticsFile, prefix); }
std::vector<RecordedEvent> AttributionEvents(std::string_view prefix) { return ReadEvents(kAttributionFile, prefix); }

std::vector<std::string> NamesOf(const std::vector<RecordedEvent>& events) {
  std::vector<std::string> names;
  for (const RecordedEvent& event : events) names.push_back(event.name);
  return names;
}

void ForgetEvents() {
  WriteFile(kAnalyticsFile, "");
  WriteFile(kAttributionFile, "");
}

}  // namespace korva
