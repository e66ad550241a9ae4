// Switches the skin of a 3D character, and the weapon that it shows.
#pragma once

#include "engine/graphics/skinned_mesh_renderer.h"

namespace korva {

class CharacterLiveAssetController : public Component {
 public:
  static constexpr int kNoWeapon = -1;

  std::vector<ObjectRef> weapons;  // An entry may be missing.
  std::vector<MeshRef> skinMeshes;
  Ref<SkinnedMeshRenderer> skinRenderer;
  std::vector<int> attachedWeapons;  // By skin: the weapon that comes with it.

  void OnValidate() override;

  void ChangeWeapon(int id);
  // A skin without a weapon of its own shows the one that was last chosen.
  void ChangeSkin(int id);

 private:
  void ShowOnly(int weapon);

  int lastActiveWeaponID = 0;
};

}  // namespace korva
