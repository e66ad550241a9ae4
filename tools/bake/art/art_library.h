// All the pictures of assets/art, in the order of their files.
#pragma once

#include <map>

#include "bake/art/picture.h"
#include "bake/files.h"
#include "bake/problems.h"

namespace korva {

class ArtLibrary {
 public:
  // Faulty pictures are reported and left out.
  ArtLibrary(const fs::path& assets, Problems& problems);

  const std::vector<Picture>& Pictures() const { return pictures_; }
  const Picture* Find(const std::string& name) const;

 private:
  std::vector<Picture> pictures_;
  std::map<std::string, size_t> indexOf_;
};

}  // namespace korva
