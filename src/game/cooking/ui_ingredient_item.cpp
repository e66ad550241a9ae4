/*
 * Fills one row from its ingredient and the save, and sends its taps on to the screen. SetUp
 * stores the data that JoinList and OnTap read, so it has to come first. A tap uses an owned
 * ingredient at once, and otherwise starts the way to unlock it.
 */
#include "game/cooking/ui_ingredient_item.h"

#include "engine/animator/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/cooking/ui_sushi_roll.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"

namespace korva {

void UIIngredientItem::SetUp(const IngredientData& data, Ref<UISushiRoll> screen) {
  ui = screen;
  Data = data;
  avatar->sprite = Data.AvatarSprite;
  txtName->SetText(Data.Name);
  if (!ui) return lockField->SetActive(false);

  const bool isAskedFor = ui->IsAskedFor(Data);
  highlight->SetActive(isAskedFor);
  animAvatar->SetEnabled(isAskedFor);

  const bool isOwned = SavedGame().OwnsIngredient(Data.ID), isDayLocked = Data.IsDayLocked(SavedGame().DayIndex);
  lockField->SetActive((isDayLocked || !isOwned) && !GlobalController::Instance()->ForTesting);
  // At most one of the day, the price and the video button shows. A video ingredient shows no day,
  // and the price waits until the day has come.
  dayField->SetActive(isDayLocked && !Data.IsAds);
  txtLock->SetText("Day " + std::to_string(Data.UnlockDay));
  btnPurchase->SetActive(!isOwned && !isDayLocked && !Data.IsAds);
  txtPrice->SetText(std::to_string(Data.Price));
  btnWatchAds->SetActive(Data.IsAds && !isOwned);
}

void UIIngredientItem::JoinList(Ref<ScrollView> list) {
  buttonScript->draggableRoot = list;
  if (!Data.OnlyOnRequest) return;
  const GameData& saved = SavedGame();
  object()->SetActive(Data.RequestDayIndex == saved.DayIndex && Data.RequestTaskIndex == saved.LiveTaskIndex);
  // Goes first even while hidden, so the rows' indexes shift; UISushiRoll::PointAtRow steps over
  // hidden rows for this reason.
  object()->SetSiblingIndex(0);
}

void UIIngredientItem::OnTap() {
  if (!ui) return;
  Hub().HideTut();
  const bool isUsable = SavedGame().OwnsIngredient(Data.ID) || GlobalController::Instance()->ForTesting;
  isUsable ? ui->OnItemUsed(this) : ui->OnItemChosen(this);
}

}  // namespace korva
