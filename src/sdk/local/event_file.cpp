#include "sdk/local/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace korva {
namespace {

std::string Line(const std::string& name, const AnalyticsParameters& parameters) {
  using OrderedJson = nlohmann::ordered_json;
  OrderedJson event{{"name", name}, {"params", OrderedJson::object()}};
  for (const AnalyticsParameter& each : parameters) {
    std::visit([&](const auto& value) { event["params"][each.name] = value; }, each.value);
  }
  return event.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
}

}  // namespace

EventFile::EventFile(const std::string& fileName) : path_(Storage::DataFolder() / fileName) {}

void EventFile::Append(const std::string& name, const AnalyticsParameters& parameters) {
  try {
    FileSystem& files = Storage::Files();
    if (files.Append(path_, Line(name, parameters)) >= kFullSize) files.Rename(path_, path_.string() + ".1");
    isFailing_ = false;
  } catch (const std::system_error& failure) {
    if (!std::exchange(isFailing_, true)) Log::Warning("events are being lost: {}", failure.what());
  }
}

}  // namespace korva
