// One row of the receipt: a food, how many of it, and what they cost together.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace korva {

class UICheckItem : public Component {
 public:
  Ref<Text> txtName, txtPrice;

  void SetUp(const std::string& name, int price) {
    itemName = name;
    unitPrice = price;
    quantity = 0;
    UpdateQuantity();
  }

  // Counts one more.
  void UpdateQuantity() {
    txtName->SetText(itemName + " x" + std::to_string(++quantity));
    txtPrice->SetText(std::to_string(quantity * unitPrice));
  }

 private:
  std::string itemName;
  int quantity = 0, unitPrice = 0;
};

}  // namespace korva
