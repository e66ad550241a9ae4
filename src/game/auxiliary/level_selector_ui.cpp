/*
 * Show and Hide share one fade, and each cancels the other's before starting its own, so the
 * screen can be reopened while it closes.
 */
#include "game/auxiliary/level_selector_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "game/auxiliary/level_item.h"

namespace korva {
namespace {

constexpr float kFadeIn = 0.1f, kFadeOut = 0.2f;
constexpr float kPopFrom = 0.7f, kPopTime = 0.2f;

}  // namespace

void LevelSelectorUI::Show() {
  object()->SetActive(true);
  if (listLevels.empty()) SetUp();
  fade.Cancel();  // One that is fading out would end by closing the screen.
  fade = Tween::Alpha(canvasGroup, 1, kFadeIn);
  content->SetScale(kPopFrom);
  Tween::Scale(content, 1, kPopTime);
  // Undoes what Hide did; without it a reopened screen would take no clicks.
  canvasGroup->blocksRaycasts = true;
  Refresh();
}

void LevelSelectorUI::Hide() {
  // Clicks stop at once, though the screen stays visible for the 0.2 of the fade.
  canvasGroup->blocksRaycasts = false;
  fade.Cancel();
  fade = Tween::Alpha(canvasGroup, 0, kFadeOut).OnComplete(this, [this] { object()->SetActive(false); });
}

void LevelSelectorUI::SetUp() {
  listLevels.clear();
  DestroyChildren(grid);
}

void LevelSelectorUI::Refresh() {
  for (const auto& tile : listLevels) tile->Refresh();
}

}  // namespace korva
