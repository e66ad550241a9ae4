// Enumerations whose identifiers are shown or stored get their values (0, 1, ...) and names from one list.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#define KORVA_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

namespace korva {

std::vector<std::string_view> SplitEnumerators(std::string_view list);

template <class E>
const std::vector<std::string_view>& EnumNames() {
  static const auto names = SplitEnumerators(EnumeratorList(E{}));
  return names;
}

// Throws for a value that the enumeration does not declare.
template <class E>
std::string_view EnumName(E value) {
  return EnumNames<E>().at(static_cast<std::size_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto& names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace korva
