/*
 * Sets up a shelf entry's price and picture stack, and turns a tap into an item flying to the
 * cart. A tap runs from OnSelect, by way of a rewarded video for foods marked IsAds, to
 * OnSelectSuccess, where the mart may still refuse it. An accepted pick copies the front picture
 * into a new cart item and hides the original. The cart item links back through origin and calls
 * Restock when its flight ends. Taps are ignored until SetUp has run, and SetUp relies on the
 * front picture and button that OnValidate finds.
 */
#include "game/shopping/ui_mini_mart_item.h"

#include "engine/animator/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_button.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_on_cart_item.h"

namespace korva {
namespace {

constexpr float kShakeScale = 0.8f, kShakeAngle = -20, kShakeTime = 0.7f;
constexpr float kRestockTime = 0.2f;

}  // namespace

const FoodData& UIMiniMartItem::Food() const { return foodController->FoodsOf(MartOrigin(isPetFood)).at(FoodID()); }

void UIMiniMartItem::SetUp(Ref<UIMiniMart> mart) {
  martUI = mart;
  txtPrice->SetText(std::to_string(Food().Price));
  isInteractive = true;

  const TaskData& task = mart->Task();
  // FoodID is only a position in the entry's own table, so a pet treat can carry the same number
  // as the required food and has to be ruled out.
  const bool isWanted = task.Type == TaskType::MinimartShopping && !isPetFood && FoodID() == task.RequiredFood;
  // The animator is added the first time the food is wanted; later calls only switch it on or off,
  // so it is never added twice.
  if (isWanted && !animAvatar) animAvatar = itemAvatar->object()->Add<Animator>(mart->TaskItemAnim);
  if (animAvatar) animAvatar->SetEnabled(isWanted);
  buttonScript->draggableRoot = mart->Scroll;
}

void UIMiniMartItem::OnSelect() {
  if (!isInteractive) return;
  // Checked before the video, so that nobody watches one for a treat that would then be refused.
  if (isPetFood && !Character().HasPet()) {
    Hub().ShowNotice("This is Pet Food. You need a Pet!");
    Shake();
  } else if (Food().IsAds) {
    if (!martUI->HasRoom()) return;  // Before the video, which would be watched for nothing.
    Ads().ShowRewardedVideo({this, &UIMiniMartItem::OnSelectSuccess},
                            (isPetFood ? "Get Pet Food " : "Get Minimart Food ") + Identifier());
  } else {
    OnSelectSuccess();
  }
}

void UIMiniMartItem::Shake() {
  // Stops an earlier shake, whose tweens would compete with the new ones over scale and angle.
  Tween::Cancel(itemAvatar);
  GrowFrom(itemAvatar, kShakeScale, kShakeTime, Ease::easeOutElastic);
  itemAvatar->object()->SetAngle(kShakeAngle);
  Tween::RotateZ(itemAvatar, 0, kShakeTime).Eased(Ease::easeOutElastic);
}

void UIMiniMartItem::OnSelectSuccess() {
  if (!martUI->OnItemSelect(FoodID(), isPetFood)) return;
  if (Food().IsAds) LogEvent("ads_buy_mart_item_" + Identifier(), "item_id", Identifier());

  Object& picture = *itemAvatar->object();
  const Ref<UIOnCartItem> item = Instantiate(onCartItem, martUI->CartItemPlaceholder);
  item->object()->name = "Picked" + Identifier();
  // Scale and position are read before the picture is shrunk to 0 below, because the flight starts
  // from this scale.
  item->object()->localScale = picture.localScale;
  item->object()->SetPosition(picture.Position());
  item->IsPetFood = isPetFood;
  item->origin = this;
  item->SetUp(itemAvatar, martUI);

  Tween::Cancel(&picture, true);
  picture.SetActive(false);
  picture.SetScale(0);
  martUI->OnItemAdded(item);
  item->FlyToCart();
}

void UIMiniMartItem::Restock() {
  // Two picks can be in the air at once, and the second landing must not make a visible picture
  // grow from nothing again.
  if (itemAvatar->object()->IsActiveSelf()) return;  // An earlier pick of the same food has landed.
  itemAvatar->object()->SetActive(true);
  GrowFrom(itemAvatar, 0, kRestockTime).OnComplete(this, [this] { isInteractive = true; });
}

void UIMiniMartItem::ExternalRefresh() {
  refresh = true;
  OnValidate();
}

void UIMiniMartItem::OnValidate() {
  // Takes the tick back as it reads it, so one request gives one layout.
  if (!std::exchange(refresh, false)) return;
  if (!priceIcon) priceIcon = txtPrice->object()->parent()->FindChild("Coin");
  if (!foodController) foodController = FoodDataController::Instance();
  buttonScript = object()->Find<UIButton>();
  rectTransform = object();

  const FoodData& food = Food();
  object()->name = food.Name;
  txtPrice->SetText(std::to_string(food.Price));
  SetAllActive({txtPrice, priceIcon}, !food.IsAds);
  StackPictures();
}

void UIMiniMartItem::StackPictures() {
  listItemAvatars.clear();
  for (const auto& child : object()->children()) {
    if (auto* image = child->Find<Image>()) listItemAvatars.push_back(image);
  }
  // The last child with an image is the front picture. Without such a child the index wraps round
  // and at() throws.
  itemAvatar = listItemAvatars.at(listItemAvatars.size() - 1);
  const int count = std::ssize(listItemAvatars);
  gapBound = gap * (count - 1.f);

  for (int i = 0; i < count; ++i) {
    Image& image = *listItemAvatars[i];
    Object& picture = *image.object();
    picture.name = Identifier() + " " + std::to_string(i);
    image.sprite = Food().Avatar;
    picture.SetScale(1);
    picture.SetSize(image.sprite->size * avatarScale);
    picture.SetAngle(avatarAngle);
    // With three pictures of 100 by 100, a gap of 30, startY 30 and a scale of 1, gapBound is 60
    // and front is (-30, -20). Picture 0 then lands at (30, 40) and picture 2, the front one, at
    // (-30, -20).
    const Vec2 front{-gapBound.x / 2, startY - picture.Size().y * avatarScale / 2};
    // The item's size is set first, since its rectangle is what its children hang from.
    if (i == 0) rectTransform->SetSize(picture.Size() + gapBound);
    picture.SetLocalPosition(front + gap * (count - 1.f - i));
  }
}

}  // namespace korva
