// The `sheets` command: pictures to judge the art and the rigs by.
#pragma once

#include "bake/files.h"
#include "bake/problems.h"

namespace korva {

// Takes the sources whose path contains one of `filters`, or all when there are none.
void WriteSheets(const fs::path& assets, const fs::path& out, const std::vector<std::string>& filters,
                 Problems& problems);

}  // namespace korva
