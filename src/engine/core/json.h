// The name of the JSON type, for headers. Only .cpp files include <nlohmann/json.hpp>, which is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace korva {

using Json = nlohmann::json;

}  // namespace korva
