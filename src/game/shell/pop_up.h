// The base of modal dialogs. One shown over another hides it and brings it back later; the stack is one level deep.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasGroup;
class Image;

class PopUp : public Component {
 public:
  Ref<CanvasGroup> canvas;
  ObjectRef content;
  Ref<Image> bg;  // Catches the taps beside the dialog.
  Ref<PopUp> OverlappedPopup;
  Action onShown;
  Action onHidden;  // Runs at the end of every fade-out, until it is replaced.

  virtual void Show();
  virtual void Hide();
  void SetOnHidden(Action action) { onHidden = std::move(action); }
};

}  // namespace korva
