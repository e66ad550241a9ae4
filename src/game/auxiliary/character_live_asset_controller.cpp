/*
 * Weapons are shown by index, one at a time, and a skin may override the chosen one.
 */
#include "game/auxiliary/character_live_asset_controller.h"

#include "engine/scene/object.h"

namespace korva {

void CharacterLiveAssetController::OnValidate() {
  if (attachedWeapons.size() < skinMeshes.size()) attachedWeapons.resize(skinMeshes.size(), kNoWeapon);
}

void CharacterLiveAssetController::ChangeWeapon(int id) {
  lastActiveWeaponID = id;
  ShowOnly(id);
}

void CharacterLiveAssetController::ChangeSkin(int id) {
  if (!weapons.empty()) {
    const int attached = attachedWeapons.at(id);
    // The skin's weapon is not remembered: after choosing 2, a skin with weapon 5 shows 5, and the
    // next without one shows 2 again.
    ShowOnly(attached > kNoWeapon ? attached : lastActiveWeaponID);
  }
  if (skinRenderer && id < std::ssize(skinMeshes)) skinRenderer->sharedMesh = skinMeshes.at(id);
}

void CharacterLiveAssetController::ShowOnly(int weapon) {
  for (int i = 0; i < std::ssize(weapons); ++i) {
    if (weapons[i]) weapons[i]->SetActive(i == weapon);
  }
}

}  // namespace korva
