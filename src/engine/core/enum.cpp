/*
 * Cuts a list at commas and spaces into views of its own characters, so the list must outlive the
 * names.
 */
#include "engine/core/enum.h"

namespace korva {

std::vector<std::string_view> SplitEnumerators(std::string_view list) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string_view> names;
  for (auto start = list.find_first_not_of(kSeparators); start != list.npos;) {
    // After the last name this is npos: substr stops at the end, and the next search ends the
    // loop.
    const auto end = list.find_first_of(kSeparators, start);
    names.push_back(list.substr(start, end - start));
    start = list.find_first_not_of(kSeparators, end);
  }
  return names;
}

}  // namespace korva
