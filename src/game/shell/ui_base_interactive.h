// The base of the touch controls. It tells a tap from a drag, and passes drags on to the list that it sits in.
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace korva {

class ScrollView;

class UIBaseInteractive : public Component, public PointerHandler {
 public:
  Event<> onPress;  // A click that was no drag.
  Event<> onFingerDown, onFingerUp;
  Ref<ScrollView> draggableRoot;
  Callback<const PointerEvent&> rootOnBeginDrag, rootOnEndDrag;
  bool IsOneTimeInteractable = false;
  bool willScaleAvatarOnInteraction = true;
  // Screen pixels from the press point: where a tap becomes a drag, and where the pressed look ends.
  float maxPressThresholdX = 100, maxPressThresholdY = 100;
  float maxDragThresholdX = 400, maxDragThresholdY = 400;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  // How a pressed control sinks.
  static constexpr float kSinkDepth = 5, kSinkScale = 0.98f, kSinkTime = 0.1f;

 private:
  bool isDragged = false, currentDragFinished = false, isTapped = false;
};

}  // namespace korva
