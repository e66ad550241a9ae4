/*
 * Show and Hide pass the hub's CurrentPopup from dialog to dialog: showing one over another
 * remembers and hides the other, and hiding it shows the other again.
 */
#include "game/shell/pop_up.h"

#include "engine/ui/image.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.1f, kPopTime = 0.3f, kPopScale = 0.7f;

}  // namespace

void PopUp::Show() {
  Ref<PopUp>& current = Hub().CurrentPopup;
  if (current == this) return;
  GrowFrom(content, kPopScale, kPopTime, Ease::easeOutBack);
  CanvasGate::FadeInThenWait(canvas, kFadeTime, kPopTime, {this, [this] { onShown(); }});
  bg->raycastTarget = true;

  OverlappedPopup = std::exchange(current, this);
  if (!OverlappedPopup) return;
  // With its own link cut, the covered dialog's Hide cannot bring back a third one.
  OverlappedPopup->OverlappedPopup = {};
  OverlappedPopup->Hide();
}

void PopUp::Hide() {
  Ref<PopUp>& current = Hub().CurrentPopup;
  // Shown within this frame, it is still transparent but already on the stack.
  if (canvas->alpha == 0 && current != this) return CanvasGate::Set(canvas, false);

  if (OverlappedPopup) {
    // Cleared before Show, or the returning dialog would take this one for the dialog it covers
    // and hide it a second time.
    current = {};
    std::exchange(OverlappedPopup, {})->Show();
  } else if (current == this) {
    current = {};
    bg->raycastTarget = false;
  }
  CanvasGate::FadeOut(canvas, kFadeTime).OnComplete(this, [this] { onHidden(); });
}

}  // namespace korva
