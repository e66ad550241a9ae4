// What a component implements to take the keyboard, which it asks for with Input::SetFocus.
#pragma once

#include <string_view>

namespace korva {

enum class Key { Backspace, Enter, Escape };

class TextReceiver {
 public:
  virtual void OnText(std::string_view typed) = 0;
  virtual void OnKey(Key key) = 0;

 protected:
  ~TextReceiver() = default;
};

}  // namespace korva
