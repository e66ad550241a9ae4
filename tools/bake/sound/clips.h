// Bakes one sound source into measured clips. Each throws for a faulty source or a clip that fails its checks.
#pragma once

#include "bake/bundle.h"

namespace korva {

// A recipe with alternatives gives NAME_1, NAME_2 and so on; one without gives NAME.
Bundle BakeEffect(const std::string& name, const std::string& recipe);

// The tune says how long its loop is in a line such as "%loop 96 beats".
Bundle BakeTune(const std::string& name, const std::string& abc);

}  // namespace korva
