// The settings panel: sound effects, music and haptics.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasGroup;
class UIToggleSpriteSwap;

class UISettings : public Component {
 public:
  Ref<CanvasGroup> canvas;
  Ref<UIToggleSpriteSwap> tgSound, tgBgm, tgHaptic;

  void Start() override;

  void Show();
  void Hide();
  void OnToggleSound(bool isOn);
  void OnToggleBgm(bool isOn);
  void OnToggleHaptic(bool isOn);
};

}  // namespace korva
