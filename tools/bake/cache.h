// Keeps bundles under the hash of everything they were made from. Several bakes may share one folder at once.
#pragma once

#include <functional>

#include "bake/bundle.h"
#include "bake/files.h"

namespace korva {

class Cache {
 public:
  // Forgets the entries that nobody has used for some weeks.
  explicit Cache(fs::path folder);

  // Calls `make` only when no sound entry was made from these `inputs`. Safe to call from any thread.
  Bundle Fetch(std::string_view inputs, const std::function<Bundle()>& make) const;

 private:
  fs::path folder_;
};

}  // namespace korva
