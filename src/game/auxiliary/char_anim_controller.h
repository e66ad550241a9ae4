// Plays the animation states of a 3D character, and switches it between animation and ragdoll physics.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/utility.h"

namespace korva {

class Animator;
class Collider;
class Rigidbody;

KORVA_ENUM(CharacterAnimationState, Idle, Run, Win, Die, IdleSad, Walk, Surprise, Scare, Attack, Jump)

struct CharAnim {
  std::string Name;  // A label for whoever edits the scene.
  int NumAnims = 0;  // The state's variants.
};

class CharAnimController : public Component {
 public:
  Ref<korva::Animator> anim;
  std::vector<CharAnim> characterAnims = std::vector<CharAnim>(Utility::GetEnumLength<CharacterAnimationState>());
  std::optional<std::vector<Ref<Collider>>> ragdollColliders;  // Without them, the bodies are left alone too.
  std::vector<Ref<Rigidbody>> ragdollRigids;
  Ref<Rigidbody> rootRigid;
  bool refresh = false;  // Set while editing to collect the ragdoll's parts.

  std::string CurrentAnim, CurrentTrigger;

  void OnValidate() override;

  Ref<korva::Animator> Animator() const { return anim; }
  void DisableAnimator(bool enableRagdoll = true);
  // `resetTransform` stands a ragdoll that is switched off upright again.
  void SetRagdollActive(bool active, bool resetTransform = false);

  void PlayAnim(std::string_view name, float speed = 1, float normalizedTime = 0, int layer = 0,
                bool resetTransform = false);
  // Plays a random variant, named like "idle00" or "idlesad01".
  void PlayAnim(CharacterAnimationState state, float speed = 1, float normalizedTime = 0, int layer = 0,
                bool resetTransform = false);
  void PauseAnimAt(std::string_view name, float time);
  void TriggerAnim(std::string_view trigger, float speed = 1);
};

}  // namespace korva
