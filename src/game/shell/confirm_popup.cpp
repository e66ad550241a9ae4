/*
 * SetUp fills in the texts and stores the action, which OnConfirm runs before hiding the popup.
 */
#include "game/shell/confirm_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_controller.h"

namespace korva {

void ConfirmPopup::SetUp(std::string_view confirmText, std::string_view confirmButtonText, SpriteRef iconSprite,
                         Action action) {
  if (icon) {
    // Without a sprite the icon is switched off.
    icon->object()->SetActive(iconSprite != nullptr);
    icon->sprite = iconSprite;
    icon->SetNativeSize();
  }
  txtConfirm->SetText(confirmText);
  txtBtnConfirm->SetText(confirmButtonText);
  onConfirm = std::move(action);
}

void ConfirmPopup::OnConfirm() {
  onConfirm();
  // Cleared so that a second press cannot run the action again.
  onConfirm = {};
  Hide();
}

void ConfirmPopup::Show() {
  PopUp::Show();
  Ads().ShowMREC();
}

void ConfirmPopup::Hide() {
  PopUp::Hide();
  Ads().HideMREC();
}

}  // namespace korva
