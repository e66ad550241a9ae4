/*
 * Runs the decor room: a picture with one place for each category, a row of tabs, and a grid
 * rebuilt whenever a category is chosen. The grid's items send their changes through the room to
 * the place of their category, and ask it what is on show. Picture places, tabs, category data and
 * the saved items in use share one index, so their orders must match. Opening sets up the picture
 * before the first tab is selected, because new grid items read from it.
 */
#include "game/rewards/collection_room.h"

#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "game/core/asset_controller.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/rewards/collection_deco.h"
#include "game/rewards/collection_deco_item.h"
#include "game/rewards/collection_decor_tab_button.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void CollectionRoom::Show() {
  for (int i = 0; i < std::ssize(collectionDecors); ++i) {
    collectionDecors[i]->SetUp(AssetController::Instance()->ListDecorData.at(i), SavedGame().DecorItemInUseIDs.at(i));
    collectionDecors[i]->CollectionRoom = this;
  }
  CanvasGate::FadeIn(canvasGroup, kFadeTime);
  object()->SetActive(true);
  SetAllActive(uiToToggles, false);

  // The handlers must be in place before the first tab is selected below, since that selection is
  // what builds the grid.
  for (const auto& tab : decorTabs) tab->OnTabSelect = {this, &CollectionRoom::OnDecorToggleChange};
  decorTabs.at(0)->OnSelect();
  Character().object()->SetParent(characterPlace, false);
  Character().object()->SetLocalPosition(Vec3(0));
  Ads().HideBanner();

  Prefs::SetInt(Constants::Prefs::NoticeDecor, 0);
  const int noticed = Prefs::GetInt(Constants::Prefs::DecorTabNotice, CollectionDecorTabButton::kNoNotice);
  // A tab other than the noticed one is not on record, so switching its dot off here leaves the
  // stored notice alone.
  for (int i = 0; i < std::ssize(decorTabs); ++i) decorTabs[i]->SetNoticeActive(i == noticed);
}

void CollectionRoom::Hide() {
  // The grid is emptied only when the fade ends, so its items do not vanish while the room can
  // still be seen.
  CanvasGate::FadeOut(canvasGroup, kFadeTime).OnComplete(this, &CollectionRoom::ClearGrid);
  SetAllActive(uiToToggles, true);
  GlobalController::CurrentStage = StageScreen::Home;
  Hub().SwitchStageUI();
  Character().RefreshSkin();
}

void CollectionRoom::OnDecorToggleChange(int id) {
  for (int i = 0; i < std::ssize(decorTabs); ++i) decorTabs[i]->SetActive(i == id);
  SelectDecor(id);
}

void CollectionRoom::SelectDecor(int id) {
  selectedCollectionDecor = id;
  ClearGrid();
  for (const auto& data : AssetController::Instance()->ListDecorData.at(id)->ListDecorItems) {
    const auto item = listDecorItems.emplace_back(Instantiate(decorItemPrefab, collectionDecorItemGrid));
    item->object()->name += std::to_string(data->ID);
    item->buttonScript->draggableRoot = scrollRect;
    // The category has to be set before the item's setup, which ends in a refresh that looks up
    // ownership and use by it.
    item->DecoID = id;
    item->SetUp(data, this);
  }
  // The saved id is used as a position in the grid, so item ids must run from 0 in list order. A
  // negative id means that nothing is in use.
  if (const int inUse = SavedGame().DecorItemInUseIDs.at(id); inUse >= 0) CurrentDecorItem = listDecorItems.at(inUse);
  StartCoroutine(CoScrollToTop());
}

void CollectionRoom::ClearGrid() {
  // Dropping the references first keeps later refreshes away from the old items, which still exist
  // for the rest of the frame.
  listDecorItems.clear();
  DestroyChildren(collectionDecorItemGrid);
}

// The old buttons go only at the end of this frame.
Routine CollectionRoom::CoScrollToTop() {
  co_await WaitFrame{};
  scrollRect->SetVerticalNormalizedPosition(1);
}

void CollectionRoom::SetCurrent(Ref<CollectionDecoItem> item) {
  // The earlier item may have been destroyed with its grid, hence the check.
  if (CurrentDecorItem) CurrentDecorItem->OnDeselect();
  CurrentDecorItem = item;
  // All of them: after a preview, the item that was in use is not the last one selected.
  for (const auto& each : listDecorItems) each->Refresh();
}

void CollectionRoom::OnNewAsset(int decorID, int decorItemID) { collectionDecors.at(decorID)->OnNewAsset(decorItemID); }

void CollectionRoom::ChangeAsset(int decorID, int decorItemID) {
  collectionDecors.at(decorID)->ChangeAsset(decorItemID);
}

bool CollectionRoom::IsOnShow(int decorID, int decorItemID) const {
  return collectionDecors.at(decorID)->ShownItemID() == decorItemID;
}

}  // namespace korva
