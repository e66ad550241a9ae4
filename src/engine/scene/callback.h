// Callbacks and events. Each callback has a component for an owner and never runs once that is gone.
//
//   Action done{this, &Shop::Hide};              a member function; it follows a copy of the owner
//   Action done{this, [this, n] { Pay(n); }};    a lambda, which may safely capture its owner's `this`
//
// The function may leave out all of the callback's arguments.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/ref.h"

namespace korva {

// Logs an exception that left a handler, with the path of the owner's object.
void ReportFailure(const Component& owner, const std::exception& failure);

template <class Handler>
void Guarded(const Component& owner, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(owner, failure);
  }
}

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      body_ = std::make_shared<Body>([function](Component& self, Args... args) {
        if constexpr (std::invocable<Function, Owner&, Args...>) {
          (static_cast<Owner&>(self).*function)(args...);
        } else {
          (static_cast<Owner&>(self).*function)();
        }
      });
    } else {
      // What a lambda captured stays with the original when the owner is copied, so that must be alive too.
      body_ = std::make_shared<Body>([first = owner_, function](Component&, Args... args) mutable {
        if (!first) return;
        if constexpr (std::invocable<Function&, Args...>) {
          function(args...);
        } else {
          function();
        }
      });
    }
  }

  explicit operator bool() const { return static_cast<bool>(owner_); }
  const Ref<Component>& owner() const { return owner_; }

  // Does nothing when empty. The function may replace or destroy this callback while it runs.
  void operator()(Args... args) const {
    if (!owner_) return;
    Component& owner = *owner_;
    const auto body = body_;
    Guarded(owner, [&] { (*body)(owner, args...); });
  }

 private:
  using Body = std::function<void(Component&, Args...)>;

  Ref<Component> owner_;
  std::shared_ptr<Body> body_;
};

using Action = Callback<>;

// A list of listeners. Those that are added or removed while it is raised count from the next time.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& each) { return !each; });
    listeners_.push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    Add(Callback<Args...>(owner, std::move(function)));
  }
  void Remove(const Ref<Component>& owner) {
    std::erase_if(listeners_, [&](const auto& each) { return each.owner() == owner; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void operator()(Args... args) const { RaiseFirst(listeners_.size(), args...); }

 private:
  // All are copied to the stack before the first one runs, which may change the list or destroy it. Nothing allocates.
  void RaiseFirst(std::size_t count, Args... args) const {
    if (count == 0) return;
    const Callback<Args...> last = listeners_[count - 1];
    RaiseFirst(count - 1, args...);
    last(args...);
  }

  std::vector<Callback<Args...>> listeners_;
};

}  // namespace korva
