/*
 * Demangles the name that the C++ ABI gives a type and strips a leading korva:: from it.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace korva {

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates its text with malloc, so std::free must release it. On failure it
  // gives null, and the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  std::string_view name = text ? text.get() : type.name();
  constexpr std::string_view kPrefix = "korva::";
  if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
  return std::string(name);
}

}  // namespace korva
