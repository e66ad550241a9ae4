// Enlarges the items of a list one at a time. Despite its name it takes them in order.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class RandomScale : public Component {
 public:
  std::vector<ObjectRef> items;
  float delay = 1;
  float scale = 1.2f;

  void Start() override { InvokeRepeating(&RandomScale::NextItem, delay, delay); }

 private:
  void NextItem();

  ObjectRef currentItem;
  std::size_t index = 0;
};

}  // namespace korva
