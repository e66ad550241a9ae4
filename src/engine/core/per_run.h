// A static that belongs to one run of the app: it goes back to its first value when the app ends.
#pragma once

#include <functional>
#include <memory>

namespace korva {

class PerRunBase {
 public:
  static void ResetAll() {
    for (PerRunBase* each = first_; each; each = each->next_) each->Reset();
  }

 protected:
  PerRunBase() : next_(first_) { first_ = this; }
  PerRunBase(const PerRunBase&) = delete;
  ~PerRunBase() = default;

 private:
  virtual void Reset() = 0;

  static constinit inline PerRunBase* first_ = nullptr;
  PerRunBase* next_;
};

// Only for variables of static storage duration.
template <class T>
class PerRun final : PerRunBase {
 public:
  PerRun() : value_(), initialize_([](T* at) { std::construct_at(at); }) {}
  explicit PerRun(T first) : value_(first), initialize_([first](T* at) { std::construct_at(at, first); }) {}

  PerRun& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override {
    std::destroy_at(&value_);
    initialize_(&value_);
  }

  T value_;
  std::function<void(T*)> initialize_;
};

}  // namespace korva
