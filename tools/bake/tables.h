// Checks the files of assets/tables.
#pragma once

#include "bake/art/art_library.h"

namespace korva {

// Reports bad JSON, and each text of the form "folder/id" that names no picture.
void CheckTables(const fs::path& assets, const ArtLibrary& art, Problems& problems);

}  // namespace korva
