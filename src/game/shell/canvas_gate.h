// Showing and hiding a canvas group together with its input.
//
// Screens take input only when their way in has ended. Were one hidden before that, the pending step would leave it as
// an invisible wall over the game. So every call here first cancels the tweens of the group's own object, and the
// pending step is one of those. Keep other tweens off that object.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace korva::CanvasGate {

// At once: alpha 1 with input, or alpha 0 without.
void Set(Ref<CanvasGroup> group, bool isShown);

// Fades in, then takes input and runs `then`. Presses stop at it, unanswered, from the start of the fade.
Tween FadeIn(Ref<CanvasGroup> group, float duration, Action then = {}, float delay = 0);
// The same, for a way in that goes on after the fade: input comes `inputAfter` seconds from now.
void FadeInThenWait(Ref<CanvasGroup> group, float duration, float inputAfter, Action then = {});

// Stops taking input at once, and fades out.
Tween FadeOut(Ref<CanvasGroup> group, float duration, float delay = 0);
// The same, but presses stop at it, unanswered, until it has gone; `then` runs after that.
void FadeOutShielding(Ref<CanvasGroup> group, float duration, Action then = {});

}  // namespace korva::CanvasGate
