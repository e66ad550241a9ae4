// The mart's aisles: a cabinet for each, with a stack and a tag for every food. Nothing here lays itself out at run
// time, and each aisle is masked, so that those out of view cost nothing.
#include <algorithm>

#include "engine/core/toolchain.h"
#include "engine/ui/rect_mask.h"
#include "game/core/food_data_controller.h"
#include "game/shell/jump_move.h"
#include "game/shell/ui_button.h"
#include "game/shopping/ui_mini_mart_item.h"
#include "game/shopping/ui_on_cart_item.h"
#include "scenes/shopping/mart_parts.h"
#include "scenes/shopping/price.h"
#include "scenes/tables/table_entry.h"

namespace korva {
namespace {

constexpr int kColumns = 4, kStackDepth = 3;
constexpr float kGoodsScale = 0.82f;
constexpr Vec2 kStackGap{17, 9};
constexpr float kTapSlop = 30;  // A finger that moves further is scrolling.
// From the top down: the room under the awning, then for each aisle its head, its rows, its foot and a gap.
constexpr float kHeadroom = 160, kAisleHead = 112, kRowHeight = 336, kAisleFoot = 30, kAisleGap = 18;
constexpr float kLegroom = 170;                      // So that the last row can be scrolled clear of the cart.
constexpr float kStandHeight = 66, kTagHeight = 28;  // Above the foot of a row.
// In the order of the aisles.
constexpr const char* kColours[] = {"honey", "wood", "pink", "orange", "purple", "ice", "blue", "mint", "wood"};

struct Aisle {
  std::string name;
  bool isPetFood = false;
  std::vector<int> foods;
};

std::vector<Aisle> ReadAisles() {
  std::vector<Aisle> aisles;
  int id = 0;
  for (const TableEntry& entry : TableEntry("mart_foods").Items()) {
    const std::string name = entry.Member("Aisle").Text();
    const auto known = ranges::find(aisles, name, &Aisle::name);
    (known == aisles.end() ? aisles.emplace_back(Aisle{.name = name}) : *known).foods.push_back(id++);
  }
  Aisle& treats = aisles.emplace_back(Aisle{.name = "Pet Treats", .isPetFood = true});
  for (id = 0; id < std::ssize(EnumNames<PetFood>()); ++id) treats.foods.push_back(id);
  return aisles;
}

Ref<UIOnCartItem> BuildCartItem(ObjectRef parent) {
  const Node picture = Node(parent).Image("Item").Pivot(Align::kBottom);
  const auto item = picture.Add<UIOnCartItem>();
  item->avatar = picture;
  item->jumpScript = picture.Add<JumpMove>();
  item->avatarDragOffsetY = -80;  // Its foot is below the finger, and most of it above.
  return item;
}

Ref<UIMiniMartItem> BuildGoods(Node stack, Ref<FoodDataController> foods, bool isPetFood, int id) {
  stack.CatchPresses().Get<Image>()->raycastPadding = {4, 46};  // The tag takes taps too.
  const auto item = stack.Add<UIMiniMartItem>();
  item->isPetFood = isPetFood;
  if (isPetFood) {
    item->PetFoodID = PetFood{id};
  } else {
    item->ID = MiniMartFood{id};
  }
  item->foodController = foods;
  item->onCartItem = BuildCartItem;
  const auto button = stack.Add<UIButton>();
  button->maxPressThresholdX = button->maxPressThresholdY = kTapSlop;
  stack.OnPress(item, &UIMiniMartItem::OnSelect);

  // The layout lowers a picture by half its height, scaled twice. This makes up for it, so that all stand on the shelf.
  const Sprite& sprite = *item->Food().Avatar;
  item->startY = (sprite.size.y * kGoodsScale / 2 - sprite.opaque.min.y) * kGoodsScale;
  item->avatarScale = kGoodsScale;
  item->gap = kStackGap;
  for (int behind = kStackDepth - 1; behind >= 0; --behind) {
    const float light = 1 - 0.075f * behind;
    stack.Image("Picture").Pivot(Align::kBottom).Tint({light, light * light, light * light});
  }
  return item;
}

// Returns the price's label.
Node BuildTag(Node tags, bool isByVideo, Vec2 anchor, float y) {
  const Node tag = tags.Image("Tag", isByVideo ? "mart/tag_video" : "mart/tag_price").Pin(anchor, 0, y);
  if (isByVideo) tag.Image("Video", "ui/icon_video").Size(84, 84).At(0, 3);
  return AddPrice(tag, 40);
}

// All cabinets are drawn first, then all goods, then all labels. Aisle by aisle would take twice the draw calls.
struct Layering {
  Node cabinets, goods, labels;
};

// Returns its height.
float BuildAisle(const Layering& layers, float top, const Aisle& aisle, const std::string& colour,
                 Ref<FoodDataController> foods) {
  const int count = aisle.foods.size(), rows = (count + kColumns - 1) / kColumns;
  const float height = kAisleHead + rows * kRowHeight + kAisleFoot;
  const auto areaOn = [&](Node layer, float margin) {
    const Node area = layer.Group(aisle.name).Pivot(Align::kTop).Pin(Align::kTop, 0, -top).FillWidth(height, margin);
    area.Add<RectMask>();
    return area;
  };
  const Node cabinet = areaOn(layers.cabinets, 10), goods = areaOn(layers.goods, 46),
             labels = areaOn(layers.labels, 46);
  const auto foot = [](int row) { return -kAisleHead - (row + 1) * kRowHeight; };

  cabinet.Image("Frame", "mart/cabinet_" + colour).Fill(0, 0, 0, 24);
  for (int row = 0; row < rows; ++row)
    cabinet.Image("Board", "mart/shelf_" + colour).Pin(Align::kTop, 0, foot(row) + 40).FillWidth(120);
  const Node sign = labels.Image("Sign", "mart/aisle_sign").Size(600, 112).Pin(Align::kTop, 0, -58);
  sign.Label("Name", style::kNumber.WithSize(50), aisle.name).Fill(70, 10, 70, 0);

  for (int i = 0; i < count; ++i) {
    const int row = i / kColumns, inRow = std::min(kColumns, count - row * kColumns);
    const Vec2 anchor{0.5f + (i % kColumns - (inRow - 1) / 2.f) / kColumns, 1};
    const Node stack = goods.Image("Stack").Pivot(Align::kBottom).Pin(anchor, 0, foot(row) + kStandHeight);
    const Ref<UIMiniMartItem> item = BuildGoods(stack, foods, aisle.isPetFood, aisle.foods[i]);
    item->txtPrice = BuildTag(labels, item->Food().IsAds, anchor, foot(row) + kTagHeight);
  }
  return height;
}

}  // namespace

void BuildAisles(Node content, Ref<FoodDataController> foods) {
  const Layering layers{content.Group("Cabinets").Fill(), content.Group("Goods").Fill(),
                        content.Group("Labels").Fill()};
  float top = kHeadroom;
  std::size_t index = 0;
  for (const Aisle& aisle : ReadAisles())
    top += BuildAisle(layers, top, aisle, kColours[index++ % std::size(kColours)], foods) + kAisleGap;
  content->sizeDelta.y = top + kLegroom;
}

}  // namespace korva
