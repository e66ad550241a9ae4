// The level-select screen. It makes no tiles: it shows those it was given, or else an empty grid.
#pragma once

#include "engine/tween/tween.h"

namespace korva {

class LevelItem;

class LevelSelectorUI : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  ObjectRef content, grid;
  std::vector<Ref<LevelItem>> listLevels;

  void Show();
  void Hide();
  // Empties the grid.
  void SetUp();
  void Refresh();

 private:
  Tween fade;
};

}  // namespace korva
