// UISushiRoll: the list of a layer's ingredients, and how a locked one is bought or won by a video.
#include "engine/core/toolchain.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/cooking/ui_sushi_roll.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr float kSlideTime = 0.4f, kSlideDistance = 100;
constexpr float kHintDelay = 1;

}  // namespace

// Rows that are still there slide out first, and the new ones are made when that ends. The lambda
// copies the layer and the name, as the caller's string may be gone by then.
void UISushiRoll::SetUpIngredientList(int layer, const std::string& exceptIngredientName) {
  currentLayer = layer;
  if (ingredientGrid->ChildCount() > 0) {
    return HideIngredientList({this, [=, this] { PutNewIngredients(layer, exceptIngredientName); }});
  }
  CanvasGate::Set(foodGridCanvas, false);
  Object& list = *scrollRect->object();
  // An empty grid has nothing to slide out, so the list is put straight into the state in which
  // HideIngredientList leaves it: hidden, and 100 below its rest.
  list.SetLocalPosition(Vec2(list.LocalPosition().x, scrollStartY - kSlideDistance));
  PutNewIngredients(layer, exceptIngredientName);
}

void UISushiRoll::HideIngredientList(Action callback) {
  CanvasGate::FadeOut(foodGridCanvas, kSlideTime);
  Tween::MoveLocalY(scrollRect, scrollStartY - kSlideDistance, kSlideTime).OnComplete(this, [this, callback] {
    // The rows go once the slide is over, so they do not vanish in view. The callback comes after
    // this and may fill the grid again.
    DestroyChildren(ingredientGrid);
    callback();
  });
}

// Tuples compare from left to right, so the leading 0 puts what is owned first. An owned ID 9 is
// (0, 9, 0) and comes before an unowned (1, 1, 50), which comes before (1, 1, 80).
bool UISushiRoll::IngredientComparer(const IngredientData& x, const IngredientData& y) {
  const auto rank = [](const IngredientData& each) {
    return SavedGame().OwnsIngredient(each.ID) ? std::tuple(0, each.ID, 0) : std::tuple(1, each.UnlockDay, each.Price);
  };
  return rank(x) < rank(y);
}

void UISushiRoll::PutNewIngredients(int layer, const std::string& exceptIngredientName) {
  // A copy, because SushiRollGame::TableEntry looks ingredients up by their place in the table,
  // and sorting the table itself would break that. The stable sort keeps the table's order among
  // equals.
  auto listIngredients = FoodDataController::Instance()->LayerIngredients.at(layer).Ingredients;
  ranges::stable_sort(listIngredients, IngredientComparer);
  for (const IngredientData& ingredient : listIngredients) {
    if (ingredient.Name == exceptIngredientName) continue;
    const auto row = Instantiate(ingredientItemPrefab, ingredientGrid);
    row->object()->name = "Ingredient " + std::to_string(ingredient.ID);
    // SetUp goes first, since JoinList decides by the data that it stores.
    row->SetUp(ingredient, this);
    row->JoinList(scrollRect);
  }
  txtLayer->SetText(layerTitles.at(layer));

  CanvasGate::FadeIn(foodGridCanvas, kSlideTime);
  Tween::MoveLocalY(scrollRect, scrollStartY, kSlideTime);
  StartCoroutine(CoReposition());
  // The slide takes 0.4 seconds and the hint waits for 1, so the hand points at rows that have
  // come to rest.
  if (SavedGame().DayIndex < tutDayIndex) Invoke(HintOfLayer(), kHintDelay);
}

Routine UISushiRoll::CoReposition() {
  co_await WaitFrame{};  // The old rows are gone by then.
  scrollRect->SetHorizontalNormalizedPosition(0);
}

// The task's ID is matched with the ingredient's Index, which counts within one layer, so the
// layer has to match too. The type is tested first, as those fields mean something for a sushi
// task.
bool UISushiRoll::IsAskedFor(const IngredientData& ingredient) const {
  return sushiTask.Type == TaskType::LiveSushiMaking && ingredient.Index == sushiTask.RequiredSushiIngredientID &&
         static_cast<int>(ingredient.Layer) == sushiTask.RequiredSushiIngredientLayer;
}

void UISushiRoll::OnItemUsed(Ref<UIIngredientItem> uiFoodItem) {
  game->UseIngredient(uiFoodItem->Data);
  CancelEarlyHints();
}

void UISushiRoll::OnItemChosen(Ref<UIIngredientItem> uiFoodItem) {
  // Copied, since the row may be destroyed before the unlocking ends.
  const IngredientData ingredient = uiFoodItem->Data;
  const Action unlock{this, [=, this] { OnItemAdded(ingredient, uiFoodItem); }};
  // The order of the cases matters: a video ingredient is offered whatever its day, and a price is
  // looked at once the day has come.
  if (ingredient.IsAds) {
    Ads().ShowRewardedVideo(unlock, "Get Ingredient");
  } else if (ingredient.IsDayLocked(SavedGame().DayIndex)) {
    Hub().ShowNotice("Unlock at Day " + std::to_string(ingredient.UnlockDay));
  } else if (SavedGame().Coin < ingredient.Price) {
    // Hands over the row's own OnTap, so that a new try passes through all the checks again.
    Hub().ShowCoinNoticePopup({uiFoodItem, &UIIngredientItem::OnTap});
  } else {
    Hub().ShowConfirmPopup("Do you want to purchase " + ingredient.Name + "?", std::to_string(ingredient.Price),
                           ingredient.AvatarSprite, unlock);
  }
}

void UISushiRoll::OnItemAdded(const IngredientData& ingredient, Ref<UIIngredientItem> item) {
  if (!ingredient.IsAds) {
    SavedGame().AddCoin(-ingredient.Price);
    Hub().UpdateCoin({}, -ingredient.Price);
  }
  // Must come before the row is refreshed and tapped. Both read ownership from the save, and
  // without it the tap would lead back to OnItemChosen instead of using the ingredient.
  SavedGame().IngredientIDs.push_back(ingredient.ID);
  SaveGame();
  // The ingredient is owned and saved even if its row is gone; just the instant use is left out.
  if (item) {
    item->Refresh();
    item->OnTap();
  }
  const std::string id = std::to_string(ingredient.ID);
  if (ingredient.IsAds) LogEvent("ads_sushi_ingredient_" + id, "id", id);
}

}  // namespace korva
