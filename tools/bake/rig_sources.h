// The rig files of assets/rigs, read and checked against the pictures.
#pragma once

#include "bake/art/art_library.h"
#include "engine/skeleton/rig.h"

namespace korva {

// A rig that cannot be read is reported and left out; one that lacks pictures is reported and kept. Files whose
// names start with "_" are read only as bases.
std::vector<Rig> ReadRigs(const fs::path& assets, const ArtLibrary& art, Problems& problems);

}  // namespace korva
