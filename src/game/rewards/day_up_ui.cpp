#include "game/rewards/day_up_ui.h"

#include "engine/assets/assets.h"
#include "engine/graphics/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/auto_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_progress.h"

namespace korva {
namespace {

constexpr float kBarTime = 0.5f, kPopTime = 0.3f;
constexpr float kLabelPeak = 1.1f, kLabelSwell = 0.1f, kLabelSettle = 0.3f;
constexpr float kRowsDelay = 1, kButtonDelay = 0.5f, kBubbleDelay = 1;

void PopIn(ObjectRef object, Ease ease) {
  object->SetActive(true);
  GrowFrom(object, 0, kPopTime, ease);
}

}  // namespace

void DayUpUI::LoadAhead() {
  for (const auto& image : object()->FindAllInChildren<Image>()) {
    if (image->sprite) Assets::Prefetch(*image->sprite);
  }
}

void DayUpUI::ShowUp() {
  CanvasGate::Set(canvas, true);
  canvasUnlockedList->alpha = 0;
  SetAllActive({aura, newDay, btnDone}, false);
  progress->SetProgress(1, 0, kBarTime, {this, &DayUpUI::OnDayUp});
  eConfetti->Stop();
  // The index has moved on, so this is the number of the day that ended.
  txtDay->SetText("Day " + std::to_string(SavedGame().DayIndex));
  GlobalController::IsDayUp = false;
  Prefs::SetInt(Constants::Prefs::DayUp, 0);
  ListNewIngredients();
}

void DayUpUI::ListNewIngredients() {
  for (const auto& row : ingredients) Destroy(row);
  ingredients.clear();

  for (const auto& [id, ingredient] : FoodDataController::Instance()->Ingredients) {
    if (ingredient.UnlockDay != SavedGame().DayIndex + 1) continue;
    const auto row = ingredients.emplace_back(Instantiate(ingredientItemPrefab, ingredientGrid));
    row->SetUp(ingredient, {});
    row->JoinList(scrollRect);
    row->object()->SetScale(0);
  }
  Object& view = *scrollRect->object();
  view.SetSize({view.Size().x, ingredients.empty() ? 0 : listHeight});
  AutoLayout::ForceRebuild(canvas);  // The list is still unseen, and must not push things aside when it appears.
}

void DayUpUI::OnDayUp() {
  PopIn(aura, Ease::linear);
  PopIn(newDay, Ease::easeOutBack);
  eConfetti->Play();
  txtDay->SetText("Day " + std::to_string(SavedGame().DayIndex + 1));
  Tween::Scale(txtDay, kLabelPeak, kLabelSwell).OnComplete(this, [this] {
    progress->SetProgress(0, 0, 0);
    Tween::Scale(txtDay, 1, kLabelSettle).OnComplete(this, [this] {
      ingredients.empty() ? Invoke(&DayUpUI::ShowButtonDone, kButtonDelay)
                          : Invoke(&DayUpUI::ShowUnlockedIngredients, kRowsDelay);
    });
  });
}

void DayUpUI::ShowUnlockedIngredients() {
  canvasUnlockedList->alpha = 1;
  for (const auto& row : ingredients) Tween::Scale(row, 1, kPopTime);
  Invoke(&DayUpUI::ShowButtonDone, kButtonDelay);
}

void DayUpUI::ShowButtonDone() { PopIn(btnDone, Ease::easeOutBack); }

void DayUpUI::Hide() {
  CanvasGate::Set(canvas, false);
  SetAllActive({aura, btnDone}, false);
  eConfetti->Stop();
  Character().ShowTaskDialog(kBubbleDelay);
  Hub().CheckAndShowDailyBonus();
}

}  // namespace korva
