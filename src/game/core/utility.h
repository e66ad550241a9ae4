// General utilities.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace korva {

class Utility : public Component {
 public:
  template <class T>
  static int GetEnumLength() {
    return static_cast<int>(EnumNames<T>().size());
  }

  // `to` is not included, and -1 means the end. Throws when the exceptions leave nothing to pick.
  template <class T>
  static T GetRandomEnum(int from = 0, int to = -1, const std::vector<T>& exceptValues = {}) {
    std::vector<T> allowed;
    for (int i = from; i < (to == -1 ? GetEnumLength<T>() : to); ++i) {
      if (std::ranges::count(exceptValues, static_cast<T>(i)) == 0) allowed.push_back(static_cast<T>(i));
    }
    return Random::Pick(allowed);
  }
};

}  // namespace korva
