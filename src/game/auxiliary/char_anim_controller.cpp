/*
 * Starting an animation, by name, state or trigger, first takes the ragdoll out of physics, and
 * DisableAnimator can hand the body back to it. The overload that takes a state only picks a
 * variant's name and passes it to the one that takes a name. SetRagdollActive is the one place
 * where colliders and bodies change sides.
 */
#include "game/auxiliary/char_anim_controller.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace korva {

void CharAnimController::OnValidate() {
  const auto& states = EnumNames<CharacterAnimationState>();
  // The list only grows, so entries beyond the enum's states survive.
  if (characterAnims.size() < states.size()) characterAnims.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) characterAnims[i].Name = fmt::format("State {}", states[i]);

  // Reading the switch also clears it, so one click collects the parts once.
  if (!std::exchange(refresh, false)) return;
  ragdollColliders = object()->FindAllInChildren<Collider>();
  ragdollRigids = object()->FindAllInChildren<Rigidbody>();
  SetRagdollActive(false);
}

void CharAnimController::DisableAnimator(bool enableRagdoll) {
  anim->SetEnabled(false);
  if (enableRagdoll) SetRagdollActive(true);
}

void CharAnimController::SetRagdollActive(bool active, bool resetTransform) {
  if (ragdollColliders) {
    // While animated, the colliders are mere triggers and the bodies kinematic, so neither pushes
    // against the scene.
    for (const auto& collider : *ragdollColliders) collider->isTrigger = !active;
    for (const auto& body : ragdollRigids) {
      // Cleared both ways, so no speed from an earlier ragdoll carries over.
      body->velocity = body->angularVelocity = Vec3(0);
      body->isKinematic = !active;
    }
  }
  if (!active && resetTransform && rootRigid) {
    Object& root = *rootRigid->object();
    // Keeps only the heading: angles of (80, 30, 10) become (0, 30, 0).
    root.SetEulerAngles({0, root.EulerAngles().y, 0});
  }
}

void CharAnimController::PlayAnim(std::string_view name, float speed, float normalizedTime, int layer,
                                  bool resetTransform) {
  anim->SetEnabled(true);
  SetRagdollActive(false, resetTransform);
  // A trigger that is still pending could otherwise pull the animator out of the state played
  // next.
  if (!CurrentTrigger.empty()) anim->ResetTrigger(CurrentTrigger);
  anim->Play(name, layer, normalizedTime);
  anim->speed = speed;
}

void CharAnimController::PlayAnim(CharacterAnimationState state, float speed, float normalizedTime, int layer,
                                  bool resetTransform) {
  if (!anim) return;
  const int variant = Random::Range(0, characterAnims.at(static_cast<int>(state)).NumAnims);
  // Variants are padded to two digits: IdleSad with variant 1 gives "IdleSad01", lowered to
  // "idlesad01" below.
  CurrentAnim = fmt::format("{}{:02}", EnumName(state), variant);
  for (char& letter : CurrentAnim) letter = static_cast<char>(std::tolower(letter));
  PlayAnim(CurrentAnim, speed, normalizedTime, layer, resetTransform);
}

void CharAnimController::PauseAnimAt(std::string_view name, float time) {
  // At speed 0 the pose at `time` holds until PlayAnim or TriggerAnim sets a speed again.
  anim->speed = 0;
  anim->Play(name, 0, time);
}

void CharAnimController::TriggerAnim(std::string_view trigger, float speed) {
  if (!anim) return;
  SetRagdollActive(false);
  // A trigger that already reads as set is not set again; only the speed changes.
  if (!anim->GetBool(trigger)) {
    CurrentTrigger = trigger;
    anim->SetTrigger(trigger);
  }
  anim->speed = speed;
}

}  // namespace korva
