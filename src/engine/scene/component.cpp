/*
 * Runs a component's life cycle. Settle compares what should be with what was last told and calls
 * the handlers in between, each guarded by Call; Finish ends the cycle for good.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace korva {

void ReportFailure(const Component& owner, const std::exception& failure) {
  Log::Error("{} on {}: {}", TypeName(typeid(owner)), owner.object()->Path(), failure.what());
}

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (isAwake_) Settle();
}

void Component::Call(Method handler) {
  Guarded(*this, [&] { (this->*handler)(); });
}

void Component::Settle() {
  if (isFinished_ || World::IsEditing()) return;
  if (!isAwake_ && object_->IsActiveInHierarchy()) {
    isAwake_ = true;
    Call(&Component::Awake);
  }
  // Worked out after Awake, which may itself have disabled the component or deactivated its
  // object.
  const bool shouldRun = isAwake_ && isEnabled_ && object_->IsActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  // The flag changes before the handler runs, so a nested Settle does not repeat the call.
  isRunning_ = shouldRun;
  if (shouldRun && !isStarted_) World::QueueStart(*this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

bool Component::Finish() {
  if (std::exchange(isFinished_, true)) return false;
  isEnabled_ = false;
  if (std::exchange(isRunning_, false)) Call(&Component::OnDisable);
  // A component that never woke gets no OnDestroy.
  if (isAwake_) Call(&Component::OnDestroy);
  return true;
}

}  // namespace korva
