// The reveal of an item that was won. It closes on a tap or, for a mystery bag's, by itself.
#pragma once

#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "game/shell/pop_up.h"

namespace korva {

class ParticleSystem;
class SpineAnimController;

class UINewItem : public PopUp {
 public:
  Ref<CanvasGroup> animAura;
  ObjectRef item, tapToDismiss;
  Ref<Image> itemAvatar;
  Ref<SpineAnimController> skinAvatar, petAvatar;
  Ref<ParticleSystem> eGet;

  // Shows the picture if there is one, else the outfit unless the skin is "default", else the pet of that rig. The
  // decor room marks the tab of the item's category.
  void SetUp(SpriteRef s, const std::string& skin, RigRef asset, bool fromBlindBag, int category);
  void Show() override;
  // Does nothing until the reveal has ended.
  void Hide() override;

 private:
  void StopReveal();
  void Reveal();
  void AutoDismiss();

  Tween fadeIn;
  bool isComplete = false, fromBlindBag = false;
};

}  // namespace korva
