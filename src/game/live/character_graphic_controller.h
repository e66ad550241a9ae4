// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class SpineAnimController;

class CharacterGraphicController : public Singleton<CharacterGraphicController> {
 public:
  bool HasPet() const { return false; }
  std::string GetSkinByID(int id) const { return "outfit_" + std::to_string(id); }
  Ref<SpineAnimController> AnimController() const { return {}; }
  void ChangeSkin(int) {}
  void RefreshSkin() {}
  void ResetStates() {}
  void SetActive(bool isActive) { object()->SetActive(isActive); }
  void ShowTaskDialog(float) {}
  void HideTaskDialog() {}
};

inline CharacterGraphicController& Character() { return *CharacterGraphicController::Instance(); }

}  // namespace korva
