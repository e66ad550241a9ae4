// What one step of the bake makes: files, by their path in the output folder, and their entries in the index.
#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_index.h"

namespace korva {

struct Bundle {
  void Append(Bundle other) {
    index.Append(other.index);
    files.merge(other.files);
  }

  AssetIndex index;
  std::map<std::string, std::string> files;
};

}  // namespace korva
