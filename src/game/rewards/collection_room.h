// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class CollectionRoom : public Component {
 public:
  void Show() {}
};

}  // namespace korva
