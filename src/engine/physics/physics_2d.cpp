/*
 * Keeps the enabled box colliders and their open contacts, answers point and ray questions, and
 * tells listeners of contacts that begin or end. Step first works out all changes and only then
 * tells anyone. As a handler may disable a collider in between, which ends contacts through
 * Remove, Begin and End look at the current state again before they act.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/object.h"

namespace korva::Physics2D {
namespace {

struct Contact {
  Ref<BoxCollider2D> first, second;
  bool Has(const BoxCollider2D& collider) const { return first == &collider || second == &collider; }
  bool operator==(const Contact&) const = default;
};

// A scene has a few dozen colliders at most, so every pair is simply tried.
struct State {
  std::vector<Ref<BoxCollider2D>> colliders;
  std::vector<Contact> contacts;
  // Kept between steps for their memory only.
  std::vector<OrientedBox> boxes;
  std::vector<Contact> found, ended;
};
PerRun<State> physics;

using Handler = void (TriggerListener::*)(BoxCollider2D&);

void Tell(BoxCollider2D& collider, Handler handler, BoxCollider2D& other) {
  // Only the listener found here is asked. If it is disabled or doomed, the news does not go
  // further up.
  auto* const listener = collider.object()->FindInParents<TriggerListener>();
  if (!listener) return;
  const auto& component = dynamic_cast<Component&>(*listener);
  if (!component.IsActiveAndEnabled() || component.object()->IsDoomed()) return;
  Guarded(component, [&] { (listener->*handler)(other); });
}

bool IsOpen(const Contact& contact) { return ranges::count(physics->contacts, contact) > 0; }

// Any handler may disable a collider, which ends its contacts then and there. Hence the second looks.
void Begin(const Contact& contact) {
  if (IsOpen(contact) || !contact.first->IsActiveAndEnabled() || !contact.second->IsActiveAndEnabled()) return;
  // The contact is recorded before anyone hears of it, so IsTouching is already true inside the
  // enter handlers.
  physics->contacts.push_back(contact);
  Tell(*contact.first, &TriggerListener::OnTriggerEnter2D, *contact.second);
  // If the first handler ended the contact, both sides have had their exit by now, and an enter
  // must not follow it.
  if (IsOpen(contact)) Tell(*contact.second, &TriggerListener::OnTriggerEnter2D, *contact.first);
}

// Taken by value, because Remove passes an element of the very list that the erase changes.
void End(Contact contact) {
  // Erasing comes first, so a handler that disables a collider here finds the contact gone and no
  // exit is told twice.
  if (std::erase(physics->contacts, contact) == 0) return;
  Tell(*contact.first, &TriggerListener::OnTriggerExit2D, *contact.second);
  Tell(*contact.second, &TriggerListener::OnTriggerExit2D, *contact.first);
}

void FindOverlaps() {
  auto& [colliders, contacts, boxes, found, ended] = *physics;
  boxes.clear();
  found.clear();
  ended.clear();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    boxes.push_back(colliders[i]->WorldBox());
    // Each pair is tried once, with the collider enabled earlier as `first`: A, B, C give AB, AC,
    // BC. This fixed order lets a contact compare equal from step to step.
    for (std::size_t j = 0; j < i; ++j) {
      if (colliders[i]->object() == colliders[j]->object() || !boxes[i].Overlaps(boxes[j])) continue;
      found.push_back({colliders[j], colliders[i]});
    }
  }
  for (const Contact& contact : contacts) {
    if (ranges::count(found, contact) == 0) ended.push_back(contact);
  }
}

}  // namespace

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  const Vec2 way = glm::length(direction) > 0 ? glm::normalize(direction) * distance : Vec2(0);
  std::vector<RaycastHit2D> hits;
  for (const auto& collider : physics->colliders) {
    if (const auto fraction = collider->WorldBox().Cast(origin, origin + way)) {
      hits.push_back({collider, origin + way * *fraction, distance * *fraction});
    }
  }
  // A stable sort keeps ties in the order of enabling, such as several boxes that the ray starts
  // in, all at distance 0.
  ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
  return hits;
}

std::vector<Ref<BoxCollider2D>> OverlapPointAll(Vec2 worldPoint) {
  std::vector<Ref<BoxCollider2D>> all;
  for (const auto& collider : physics->colliders) {
    if (collider->OverlapPoint(worldPoint)) all.push_back(collider);
  }
  return all;
}

Ref<BoxCollider2D> OverlapPoint(Vec2 worldPoint) {
  const auto all = OverlapPointAll(worldPoint);
  return all.empty() ? Ref<BoxCollider2D>() : all.back();
}

void Step() {
  FindOverlaps();
  // Add and Remove, when a handler causes them, change `colliders` and `contacts` but not the two
  // lists walked here.
  for (const Contact& contact : physics->ended) End(contact);
  for (const Contact& contact : physics->found) Begin(contact);
}

bool AreInContact(const BoxCollider2D& a, const BoxCollider2D& b) {
  return ranges::any_of(physics->contacts, [&](const Contact& each) { return each.Has(a) && each.Has(b); });
}

void Add(BoxCollider2D& collider) { physics->colliders.push_back(&collider); }

void Remove(BoxCollider2D& collider) {
  std::erase(physics->colliders, Ref(&collider));
  auto& contacts = physics->contacts;
  // The list is searched anew after each End, since its handlers may have changed it.
  const auto isOwn = [&](const Contact& contact) { return contact.Has(collider); };
  while (ranges::any_of(contacts, isOwn)) End(*ranges::find_if(contacts, isOwn));
}

}  // namespace korva::Physics2D
