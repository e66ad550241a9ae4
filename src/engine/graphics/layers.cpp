/*
 * Keeps the layer names in a table whose index is the layer's number, so a search by name gives
 * the lowest layer that has it.
 */
#include "engine/graphics/layers.h"

#include <array>

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"

namespace korva::Layers {
namespace {

struct State {
  State() {
    names[kDefault] = "Default";
    names[kUI] = "UI";
  }
  std::array<std::string, kCount> names;
};
PerRun<State> layers;

}  // namespace

// Throws std::out_of_range for a layer outside 0 to 31.
void SetName(int layer, std::string name) { layers->names.at(layer) = std::move(name); }

int Find(std::string_view name) {
  const auto found = ranges::find(layers->names, name);
  // Unnamed layers hold an empty name, so an empty search would wrongly find layer 1.
  return name.empty() || found == layers->names.end() ? kNone : static_cast<int>(found - layers->names.begin());
}

}  // namespace korva::Layers
