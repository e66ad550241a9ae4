// The testers' day picker: type or step a number, and the game reloads on that day. The number is a day index, so
// screens show one more. The day is stored with the next save.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korva {

class InputField;

class LevelSelectorWidget : public Component {
 public:
  Ref<InputField> inpLevel;

  void Start() override;

  // Reads the field, not its argument. What is not a number counts as 0.
  void OnLevelInput(const std::string& lv);
  void OnLevelAlter(int alterNum);
  void LoadSelectedLevel();

 private:
  void Select(int level);

  int selectedLevel = 0;
};

}  // namespace korva
