// The name of a type as it is written in the source, without the project's namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace korva {

std::string TypeName(const std::type_info& type);

}  // namespace korva
