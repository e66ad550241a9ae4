// The `bake` command: every source of assets/ to the folder that the game loads.
#pragma once

#include "bake/cache.h"
#include "bake/problems.h"

namespace korva {

// Whatever is sound is written even when something else is faulty. What an earlier bake wrote and this one does
// not is removed.
void Bake(const fs::path& assets, const fs::path& out, const Cache& cache, Problems& problems);

}  // namespace korva
