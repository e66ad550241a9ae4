/*
 * Moves a canvas group between shown and hidden by setting its alpha and two input flags together.
 * Each entry point cancels pending tweens first, so the latest call wins.
 */
#include "game/shell/canvas_gate.h"

#include "engine/scene/object.h"

namespace korva::CanvasGate {
namespace {

// Blocking raycasts without being interactable makes the group swallow presses without answering
// them.
void Shield(CanvasGroup& group) {
  if (group.blocksRaycasts && group.interactable) return;  // Shown again while open, it keeps its input.
  group.blocksRaycasts = true;
  group.interactable = false;
}

Action OpenThen(Ref<CanvasGroup> group, Action then) {
  return {group, [group, then] {
            group->blocksRaycasts = group->interactable = true;
            then();
          }};
}

}  // namespace

void Set(Ref<CanvasGroup> group, bool isShown) {
  Tween::Cancel(group);
  group->alpha = isShown ? 1 : 0;
  group->blocksRaycasts = isShown;
  group->interactable = true;
}

Tween FadeIn(Ref<CanvasGroup> group, float duration, Action then, float delay) {
  Tween::Cancel(group);
  // With a delay, the shield waits for the tween's start, so what lies beneath can still be
  // pressed until then.
  if (delay <= 0) Shield(*group);
  return Tween::Alpha(group, 1, duration)
      .Delay(delay)
      .OnStart({group, [group] { Shield(*group); }})
      .OnComplete(OpenThen(group, then));
}

void FadeInThenWait(Ref<CanvasGroup> group, float duration, float inputAfter, Action then) {
  Tween::Cancel(group);
  Shield(*group);
  Tween::Alpha(group, 1, duration);
  Tween::Wait(group, inputAfter).OnComplete(OpenThen(group, then));
}

Tween FadeOut(Ref<CanvasGroup> group, float duration, float delay) {
  Tween::Cancel(group);
  group->blocksRaycasts = false;
  return Tween::Alpha(group, 0, duration).Delay(delay);
}

void FadeOutShielding(Ref<CanvasGroup> group, float duration, Action then) {
  Tween::Cancel(group);
  group->interactable = false;
  Tween::Alpha(group, 0, duration).OnComplete(group, [group, then] {
    // Lets presses through again and restores interactable, before `then` runs.
    Set(group, false);
    then();
  });
}

}  // namespace korva::CanvasGate
