// Implemented by a component that wants to know when a collider enters or leaves one of its triggers: those on its own
// object, and those under it that have no listener nearer by. It hears nothing while it is disabled or being destroyed.
#pragma once

namespace korva {

class BoxCollider2D;

class TriggerListener {
 public:
  virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
  // Also, and at once, when either collider is disabled or destroyed.
  virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace korva
