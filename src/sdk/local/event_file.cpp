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

EventFile::EventFile(const std::string& fileName) : path_(Storage::DataFolder() / fileName) {
  try {
    DropCutLine();
  } catch (const std::system_error& failure) {
    isRefused_ = true;  // The next line would be glued to a cut one, or the file is no place for events.
    TellLoss(failure);
  }
}

void EventFile::Append(const std::string& name, const AnalyticsParameters& parameters) {
  if (isRefused_) return;
  try {
    FileSystem& files = Storage::Files();
    Storage::RequireFolder();  // Or a second game's folder would get this one's events.
    if (files.Append(path_, Line(name, parameters)) >= kFullSize) files.Rename(path_, path_.string() + ".1");
    isFailing_ = false;
  } catch (const std::system_error& failure) {
    TellLoss(failure);
  }
}

// Lines are written whole, but one may have been cut by a lost power or by an older game.
void EventFile::DropCutLine() {
  FileSystem& files = Storage::Files();
  const auto text = files.Read(path_);
  if (!text || text->empty() || text->back() == '\n') return;
  const std::filesystem::path draft = path_.string() + ".new";
  files.Write(draft, std::string_view(*text).substr(0, text->rfind('\n') + 1));
  files.Rename(draft, path_);
  Log::Warning("the cut last line of {} is dropped", path_.string());
}

void EventFile::TellLoss(const std::system_error& failure) {
  if (!std::exchange(isFailing_, true)) Log::Warning("events are being lost: {}", failure.what());
}

}  // namespace korva
