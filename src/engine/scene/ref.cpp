/*
 * Hands out the slots behind Refs: Reserve takes one, Bind puts the entity in it, and Release
 * empties it for reuse.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace korva {

EntityId EntityTable::Reserve() {
  if (free_.empty()) {
    free_.push_back(slots_.size());
    slots_.emplace_back();
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return {slot, slots_[slot].generation};
}

void EntityTable::Bind(EntityId id, Entity& entity) {
  slots_[id.slot].entity = &entity;
  entity.id_ = id;
}

void EntityTable::Release(EntityId id) {
  if (id.slot == 0) return;
  // Raising the generation turns old Refs null: an id of slot 5, generation 2 no longer matches
  // once the slot holds 3.
  slots_[id.slot] = {nullptr, id.generation + 1};
  free_.push_back(id.slot);
}

EntityId EntityTable::Redirect(EntityId id) {
  for (const auto& [original, copy] : *redirects_) {
    if (original == id) return copy;
  }
  return id;
}

void EntityTable::ThrowNull(const std::type_info& type) {
  throw std::logic_error("used a null Ref<" + TypeName(type) + ">");
}

}  // namespace korva
