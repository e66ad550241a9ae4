// Sets up the local services of the running app, and reads back what they have recorded in its data folder.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace korva {

// Writes services.json; in PlaytestOptions::prepare for a launch, or while the game runs.
void SetServices(std::string_view json);

struct RecordedEvent {
  std::string name;
  std::map<std::string, std::string> params;  // Numbers as JSON writes them.

  bool operator==(const RecordedEvent&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const RecordedEvent& event);
};

// Those whose names begin with `prefix`, oldest first, earlier launches included.
std::vector<RecordedEvent> AnalyticsEvents(std::string_view prefix = {});
std::vector<RecordedEvent> AttributionEvents(std::string_view prefix = {});
std::vector<std::string> NamesOf(const std::vector<RecordedEvent>& events);
void ForgetEvents();

}  // namespace korva
