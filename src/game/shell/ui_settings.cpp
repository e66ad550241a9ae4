/*
 * Keeps three switches in step with the flags of GlobalController. Start subscribes the handlers,
 * Show copies the flags into the switches, and a click goes the other way, into the flag and the
 * prefs.
 */
#include "game/shell/ui_settings.h"

#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_toggle_sprite_swap.h"

namespace korva {

void UISettings::Start() {
  tgSound->OnValueChange.Add(this, &UISettings::OnToggleSound);
  tgBgm->OnValueChange.Add(this, &UISettings::OnToggleBgm);
  tgHaptic->OnValueChange.Add(this, &UISettings::OnToggleHaptic);
}

void UISettings::Show() {
  if (StageController::Instance()->IsOver) return;
  CanvasGate::Set(canvas, true);
  // SetIsOn does not raise OnValueChange, so filling in the switches writes no prefs and neither
  // mutes nor unmutes the music.
  tgSound->SetIsOn(GlobalController::IsSoundOn);
  tgBgm->SetIsOn(GlobalController::IsBgmOn);
  tgHaptic->SetIsOn(GlobalController::IsHapticOn);
  Ads().ShowInterstitial("Show Settings");
  Ads().ShowMREC();
}

void UISettings::Hide() {
  CanvasGate::Set(canvas, false);
  Ads().HideMREC();
}

void UISettings::OnToggleSound(bool isOn) {
  GlobalController::IsSoundOn = isOn;
  Prefs::SetInt(Constants::Prefs::IsSoundOn, isOn);
}

void UISettings::OnToggleBgm(bool isOn) {
  GlobalController::IsBgmOn = isOn;
  Prefs::SetInt(Constants::Prefs::IsBgmOn, isOn);
  // The music is told at once, as it may be playing. The other two handlers just store their flag.
  isOn ? SoundController::Instance()->Unmute() : SoundController::Instance()->Mute();
}

void UISettings::OnToggleHaptic(bool isOn) {
  GlobalController::IsHapticOn = isOn;
  Prefs::SetInt(Constants::Prefs::IsHapticOn, isOn);
}

}  // namespace korva
