/*
 * Owns the tree of objects and takes components through their lives. New objects settle at once,
 * or at the end of the outermost Build; queued components are started by RunStarts, which also
 * enters them as listeners for the phases that Run calls. Destroying only marks and queues, until
 * FlushDestroyed runs the last handlers and takes things out of the tree. The queues hold
 * references that do not own, so entries are tested for null before use.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"

namespace korva {
namespace {

// Indexed by Phase, so the order must follow the enumeration. RunStarts reads each component's
// handled phases by the same index.
constexpr std::array<Component::Method, static_cast<int>(Phase::Count)> kHandlers{
    &Component::FixedUpdate, &Component::Update, &Component::Animate, &Component::Layout, &Component::EditorUpdate};

struct State {
  std::unique_ptr<Object> root;
  ObjectRef scene, kept;
  bool isEditing = false;
  int buildDepth = 0;
  std::vector<ObjectRef> built, doomedObjects;
  std::vector<Ref<Component>> toStart, doomedComponents;
  std::array<std::vector<Ref<Component>>, kHandlers.size()> listeners;
};
PerRun<State> world;

// The list is complete before a caller runs any handler, so what handlers add to the tree does not
// disturb the loop, nor is it visited.
std::vector<Ref<Component>> ComponentsUnder(Object& top) {
  std::vector<Ref<Component>> all;
  top.Visit([&](Object& object) {
    for (const auto& component : object.components()) all.push_back(component.get());
  });
  return all;
}

}  // namespace

void World::Open() {
  if (world->root) return;
  world->root.reset(new Object);
  EntityTable::Bind(EntityTable::Reserve(), *world->root);
  world->root->isActiveInHierarchy_ = true;
  world->scene = Object::Create("Scene", world->root.get());
  world->kept = Object::Create("Kept", world->root.get());
}

Object& World::Root() {
  Open();
  return *world->root;
}

Object& World::SceneRoot() {
  Open();
  return *world->scene;
}

int World::ObjectCount() {
  int count = 0;
  // Each object counts its children, so the top objects themselves stay out: a button with one
  // caption in the scene gives 2.
  for (const auto& top : Root().children()) top->Visit([&](Object& object) { count += object.ChildCount(); });
  return count;
}

void World::Build(const std::function<void()>& build) {
  ++world->buildDepth;
  try {
    build();
  } catch (...) {
    // A failed outermost build forgets what it noted, so the next one does not settle its objects.
    if (--world->buildDepth == 0) world->built.clear();
    throw;
  }
  if (--world->buildDepth > 0) return;
  // Taken out with the depth already at 0, so that a Build called by a waking handler gets a list
  // of its own.
  const auto built = std::exchange(world->built, {});
  // Two passes, so that no component settles while a noted object's activity is still out of date.
  for (const ObjectRef& object : built) object->UpdateActivity();
  for (const ObjectRef& object : built) object->SettleComponents();
}

bool World::DeferWhileBuilding(Object& object) {
  if (world->buildDepth == 0) return false;
  // Builders work their way down, so most of what they touch lies under the last object noted.
  auto& built = world->built;
  // With a panel noted, a button inside it is covered and not added, while a second panel beside
  // it is.
  if (built.empty() || !built.back() || !object.IsWithin(*built.back())) built.push_back(&object);
  return true;
}

ObjectRef World::Copy(const Object& original, ObjectRef parent) {
  EntityTable::Redirects redirects;
  // Every id is reserved before anything is copied, so a reference to a part whose turn comes
  // later can already be led to its copy.
  const_cast<Object&>(original).Visit([&](Object& object) {
    redirects.emplace_back(object.id(), EntityTable::Reserve());
    for (const auto& component : object.components()) redirects.emplace_back(component->id(), EntityTable::Reserve());
  });
  EntityTable::SetRedirects(&redirects);
  std::unique_ptr<Object> copy;
  try {
    copy = CopyTree(original);
  } catch (...) {
    EntityTable::SetRedirects(nullptr);
    throw;
  }
  // The table was given the address of a local, so it must be cleared on both ways out, and before
  // settling, so that only the copying is redirected.
  EntityTable::SetRedirects(nullptr);
  Object* const made = copy.get();
  (parent ? *parent : SceneRoot()).Adopt(std::move(copy));
  made->Settle();
  return made;
}

std::unique_ptr<Object> World::CopyTree(const Object& original) {
  std::unique_ptr<Object> copy(new Object);
  EntityTable::Bind(EntityTable::Copied(original.id()), *copy);
  copy->name = original.name;
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->anchoredPosition = original.anchoredPosition;
  copy->localScale = original.localScale;
  copy->sizeDelta = original.sizeDelta;
  copy->pivot = original.pivot;
  copy->anchorMin = original.anchorMin;
  copy->anchorMax = original.anchorMax;
  copy->SetEulerAngles(original.eulerAngles_);
  copy->isActive_ = original.isActive_;
  for (const auto& owned : original.components_) {
    const Component& component = *owned;  // So that typeid reads the type without calling anything.
    std::unique_ptr<Component> twin(component.traits_->copy(component));
    // The exception ends the whole copy, and the owning pointers destroy the part already made.
    if (!twin) throw std::logic_error(TypeName(typeid(component)) + " cannot be copied");
    copy->Attach(std::move(twin), EntityTable::Copied(component.id()));
  }
  for (const auto& child : original.children_) copy->Adopt(CopyTree(*child));
  return copy;
}

void World::KeepAcrossScenes(ObjectRef object) {
  if (!object->IsWithin(*world->kept)) object->SetParent(world->kept);
}

void World::DestroyObject(ObjectRef object) {
  // Marks and tests in one step, so a second call does not queue the object again.
  if (object && !std::exchange(object->isDoomed_, true)) world->doomedObjects.push_back(object);
}

void World::DestroyComponent(Ref<Component> component) {
  if (component && !std::exchange(component->isDoomed_, true)) world->doomedComponents.push_back(component);
}

void DestroyChildren(ObjectRef parent) {
  // Destroy only queues, so the list of children does not change under this loop.
  for (const auto& child : parent->children()) Destroy(child.get());
}

bool World::IsEditing() { return world->isEditing; }

void World::SetEditing(bool isEditing) {
  world->isEditing = isEditing;
  if (!isEditing) Root().Settle();
}

void World::Validate(Ref<Component> component) { component->Call(&Component::OnValidate); }

void World::QueueStart(Component& component) { world->toStart.push_back(&component); }

void World::RunStarts() {
  // Goes by index and reads the size anew each time, since a Start may queue more components,
  // which then start in this same call.
  for (std::size_t i = 0; i < world->toStart.size(); ++i) {
    Component* const component = world->toStart[i].get();
    // One that is not running now is dropped with the queue rather than kept, and must be queued
    // again to start.
    if (!component || component->isStarted_ || !component->isRunning_ || component->object_->IsDoomed()) continue;
    component->isStarted_ = true;
    // Comes after the mark above, which keeps a component that was queued twice from being listed
    // twice.
    for (std::size_t phase = 0; phase < kHandlers.size(); ++phase) {
      if (component->traits_->handles[phase]) world->listeners[phase].push_back(component);
    }
    component->Call(&Component::Start);
  }
  world->toStart.clear();
}

void World::Run(Phase phase) {
  const Component::Method handler = kHandlers[static_cast<int>(phase)];
  if (phase == Phase::EditorUpdate) {
    // Walks the tree because listeners are entered only at their start, which a component in edit
    // mode has not had.
    for (const auto& component : ComponentsUnder(Root())) {
      if (component->isEnabled_ && component->object_->isActiveInHierarchy_) component->Call(handler);
    }
    return;
  }
  auto& listeners = world->listeners[static_cast<int>(phase)];
  // Removes only the destroyed. A stopped component stays listed and is passed over, so it resumes
  // without another start. No handler may call RunStarts, which could grow the list being looped
  // over.
  std::erase_if(listeners, [](const auto& each) { return !each; });
  for (const auto& component : listeners) {
    if (component->isRunning_) component->Call(handler);
  }
}

void World::NotifyPause(bool isPaused) {
  for (const auto& component : ComponentsUnder(Root())) {
    if (component->isRunning_) Guarded(*component, [&] { component->OnApplicationPause(isPaused); });
  }
}

void World::NotifyScreenResize() {
  for (const auto& component : ComponentsUnder(Root())) {
    // Unlike a pause, this also reaches components that woke but are not running, so that they
    // have the new shape when they return.
    if (component && component->isAwake_ && !component->isFinished_)
      Guarded(*component, [&] { component->OnScreenResize(); });
  }
}

void World::FlushDestroyed() {
  // A destruction handler may doom more.
  while (!world->doomedComponents.empty() || !world->doomedObjects.empty()) {
    // Takes the list away first; what handlers doom meanwhile goes into a fresh one, for the next
    // round of the outer loop.
    for (const auto& component : std::exchange(world->doomedComponents, {})) {
      if (!component) continue;
      component->Finish();
      component->object_->Remove(*component);
    }
    for (const auto& object : std::exchange(world->doomedObjects, {})) {
      if (!object) continue;
      // Its handlers may add to the subtree, too.
      for (bool isDone = false; !std::exchange(isDone, true);) {
        // Repeats until a whole pass finds nothing left to finish, as any Finish that returns true
        // asks for another.
        for (const auto& component : ComponentsUnder(*object)) isDone &= !component->Finish();
      }
      object->Detach();
    }
  }
}

void World::ClearScene() {
  // What a destruction handler makes must not turn up in the next scene.
  do {
    DestroyChildren(&SceneRoot());
    FlushDestroyed();
  } while (SceneRoot().ChildCount() > 0);
}

void World::Clear() {
  ClearScene();
  DestroyChildren(world->kept);
  // The kept objects were only queued above. This flushes them, and clears whatever their handlers
  // put into the scene.
  ClearScene();
}

}  // namespace korva
