/*
 * Attaches a component that asks a condition at each layout and moves a canvas group's alpha
 * towards 1 or 0.
 */
#include "scenes/kit/shown_while.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace korva::kit {
namespace {

class ConditionalGroup : public Component {
 public:
  Ref<CanvasGroup> group;
  std::function<bool()> condition;
  float fadeTime = 0;

  void Layout() override {
    // Input follows the answer at once, while the alpha catches up. The flag also keeps the
    // answer, so the condition is asked once per pass.
    group->blocksRaycasts = condition();
    // Without a fade time the step is the whole range, which also avoids dividing by zero. With
    // 0.5 and a frame of 0.1 it is 0.2, so a full fade takes five frames.
    const float step = fadeTime > 0 ? Time::Delta() / fadeTime : 1;
    group->alpha = Clamp01(group->alpha + (group->blocksRaycasts ? step : -step));
  }
  // As a launch at that shape would show it, without a fade.
  void OnScreenResize() override {
    group->blocksRaycasts = condition();
    group->alpha = group->blocksRaycasts ? 1 : 0;
  }
};

}  // namespace

Node ShownWhile(Node node, std::function<bool()> condition, float fadeTime) {
  const auto watcher = node.Add<ConditionalGroup>();
  watcher->group = node.Hidden();
  watcher->condition = std::move(condition);
  watcher->fadeTime = fadeTime;
  return node;
}

}  // namespace korva::kit
