// A question with one button. The medium-rectangle ad shows while it is open.
#pragma once

#include "engine/graphics/sprite.h"
#include "game/shell/pop_up.h"

namespace korva {

class Text;

class ConfirmPopup : public PopUp {
 public:
  Ref<Image> icon;  // Optional.
  Ref<Text> txtConfirm, txtBtnConfirm;

  // `action` runs once, on confirming.
  void SetUp(std::string_view confirmText, std::string_view confirmButtonText, SpriteRef iconSprite, Action action);
  void OnConfirm();
  void Show() override;
  void Hide() override;

 private:
  Action onConfirm;
};

}  // namespace korva
